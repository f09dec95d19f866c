sedrano_test(shell_views_test
  SOURCES views_test.cpp
  DEPS shell_hosting shell_test_support
  GUI)
