sedrano_test(shell_filecommands_test
  SOURCES filecommands_test.cpp
  DEPS shell_hosting shell_test_support
  GUI)
