# Mail links without attachments: the pure function and a click in a window.
sedrano_test(shell_hotspots_test
  SOURCES hotspots_test.cpp
  DEPS shell_hosting shell_test_support
  GUI)
