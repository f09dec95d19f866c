# The whole program's paths with the worksheet module: a user's round trip,
# the file commands' results and failures, and a first start.
sedrano_test(shell_roundtrip_test
  SOURCES roundtrip_test.cpp worksheetfiles_test.cpp firststart_test.cpp
  DEPS shell_hosting shell_test_support
  GUI)
