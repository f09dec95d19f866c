add_library(shell_test_noexports MODULE noexports.cpp)
sedrano_test(shell_modulehost_test
  SOURCES modulehost_test.cpp
  DEPS shell_modulehost
  GUI)
target_compile_definitions(shell_modulehost_test PRIVATE
  SEDRANO_NO_EXPORTS_LIBRARY="$<TARGET_FILE:shell_test_noexports>")
add_dependencies(shell_modulehost_test shell_test_noexports)
