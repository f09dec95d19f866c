sedrano_test(shell_files_test
  SOURCES importfile_test.cpp calcfileformat_test.cpp
  DEPS shell_files plant_tables plant_calc report)
