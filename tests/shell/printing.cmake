sedrano_test(shell_printing_test SOURCES printing_test.cpp DEPS shell_test_support print GUI)
