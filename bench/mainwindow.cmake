# Creating the main window up to the end of its first idle cycle, beside a
# bare QMainWindow holding one QTextBrowser.
sedrano_benchmark(mainwindow_bench SOURCES mainwindow_bench.cpp DEPS shell Qt6::Widgets)
target_compile_definitions(mainwindow_bench PRIVATE
  SEDRANO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
