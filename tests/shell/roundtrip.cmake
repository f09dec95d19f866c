# The whole program's paths with the worksheet module: a user's round trip,
# and the file commands' results and failures.
sedrano_test(shell_roundtrip_test
  SOURCES roundtrip_test.cpp worksheetfiles_test.cpp
  DEPS shell_hosting shell_test_support
  GUI)
