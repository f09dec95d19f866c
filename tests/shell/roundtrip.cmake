sedrano_test(shell_roundtrip_test
  SOURCES roundtrip_test.cpp
  DEPS shell_hosting shell_test_support
  GUI)
