sedrano_test(shell_hostingwindow_test
  SOURCES hosting_window_test.cpp
  DEPS shell_hosting shell_test_support
  GUI)
