# The scripted prompts (tests/support/scriptedprompts.h): queued answers to the
# shell's questions and dialogs, everything asked and opened recorded. Every
# shell test program links it.
add_library(shell_test_support STATIC ${PROJECT_SOURCE_DIR}/tests/support/scriptedprompts.cpp)
target_include_directories(shell_test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(shell_test_support PUBLIC shell Qt6::Widgets)
