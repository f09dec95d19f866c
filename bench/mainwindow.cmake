# Creating the main window up to the end of its first idle cycle, beside a
# bare QMainWindow holding one QTextBrowser.
sedrano_benchmark(mainwindow_bench SOURCES mainwindow_bench.cpp DEPS shell Qt6::Widgets OWN_MAIN)
