sedrano_test(shell_views_test
  SOURCES views_test.cpp
  DEPS shell_hosting shell_test_support
  GUI)

sedrano_test(shell_pagelimits_test
  SOURCES pagelimits_test.cpp pagehtml_test.cpp
  DEPS shell_hosting shell_test_support
  GUI)

sedrano_test(shell_pageimages_test
  SOURCES pageimages_test.cpp
  DEPS shell_hosting shell_test_support print
  GUI)
