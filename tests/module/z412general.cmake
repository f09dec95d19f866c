# Wizard pages 0 to 7: the general pages and the load-case pages.
sedrano_test(module_z412general_test
  SOURCES
    z412general_test.cpp
    z412loadcases_handler_test.cpp
    z412loadcases_test.cpp
  DEPS module_z412
  GUI)

# A manual test: the wizard on one of its pages with a worked-out plant
# (screenshots of pages 0 to 7).
add_executable(sedrano-pages-demo z412loadcases_demo.cpp)
target_include_directories(sedrano-pages-demo PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(sedrano-pages-demo PRIVATE module_z412 GTest::gtest Qt6::Test)
