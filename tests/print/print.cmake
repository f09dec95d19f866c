sedrano_test(print_renderer_test SOURCES renderer_test.cpp DEPS print GUI)
sedrano_test(print_decor_test SOURCES decor_test.cpp DEPS print GUI)
sedrano_test(print_layout_test SOURCES layout_test.cpp DEPS print)
sedrano_test(print_progress_test SOURCES progress_test.cpp DEPS print GUI)
