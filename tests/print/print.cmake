sedrano_test(print_renderer_test SOURCES renderer_test.cpp DEPS print GUI)
