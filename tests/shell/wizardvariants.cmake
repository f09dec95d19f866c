# The wizard of the main window after another plant: only the widgets of the
# plant being edited are shown.
sedrano_test(shell_wizardvariants_test
  SOURCES wizardvariants_test.cpp
  DEPS shell_hosting shell_test_support
  GUI)
