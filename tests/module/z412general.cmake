# Wizard pages 0 to 7: the general pages and the load-case pages.
sedrano_test(module_z412general_test
  SOURCES
    z412general_test.cpp
    z412loadcases_handler_test.cpp
  DEPS module_z412
  GUI)
