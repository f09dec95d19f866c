# Print reports past the page bound and generations past the include bound,
# through the real window.
sedrano_test(shell_reportbounds_test
  SOURCES reportbounds_test.cpp
  DEPS shell_hosting shell_test_support print
  GUI)
