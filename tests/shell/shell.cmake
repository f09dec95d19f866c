# Tests of the program start, the directories and settings, the main window,
# the start dialog, the About box and the directory dialog.
sedrano_test(shell_paths_test
  SOURCES paths_test.cpp settings_test.cpp windowplace_test.cpp
  DEPS shell)

sedrano_test(shell_mainform_test
  SOURCES mainform_test.cpp idle_test.cpp dialogs_test.cpp
  DEPS shell shell_test_support
  GUI)
