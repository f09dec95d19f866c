# The scripted prompts (tests/support/scriptedprompts.h): queued answers to the
# shell's questions and dialogs, everything asked and opened recorded. Every
# shell test program links it.
sedrano_qt_library(shell_test_support
  SOURCES ${PROJECT_SOURCE_DIR}/tests/support/scriptedprompts.cpp
  DEPS shell Qt6::Widgets)
