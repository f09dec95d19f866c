sedrano_test(shell_template_reads_test
  SOURCES template_reads_test.cpp
  DEPS shell_hosting shell_test_support
  GUI)
