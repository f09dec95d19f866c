# Two shared objects for the module host: one that is no module library and
# one module library that takes the module base form from the test program.
add_library(shell_test_noexports MODULE noexports.cpp)
add_library(shell_test_libmodule MODULE testmodulelib.cpp)
target_include_directories(shell_test_libmodule PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(shell_test_libmodule PRIVATE Qt6::Widgets)

sedrano_test(shell_modulehost_test
  SOURCES modulehost_test.cpp
  DEPS shell_modulehost
  GUI)
set_target_properties(shell_modulehost_test PROPERTIES ENABLE_EXPORTS ON)
target_compile_definitions(shell_modulehost_test PRIVATE
  SEDRANO_NO_EXPORTS_LIBRARY="$<TARGET_FILE:shell_test_noexports>"
  SEDRANO_TEST_MODULE_LIBRARY="$<TARGET_FILE:shell_test_libmodule>")
add_dependencies(shell_modulehost_test shell_test_noexports shell_test_libmodule)
