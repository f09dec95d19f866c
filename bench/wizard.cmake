# The worksheet wizard: the cost of one confirmed input until its page is
# recalculated and repainted (Qt's offscreen platform), and a small program
# that shows one page of the wizard on a sample plant (for screenshots).
add_executable(wizard_bench wizard_bench.cpp)
target_include_directories(wizard_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(wizard_bench PRIVATE module_z412 plant_calc benchmark::benchmark
                      Qt6::Widgets Qt6::Test)

add_executable(wizard_show wizard_show.cpp)
target_include_directories(wizard_show PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(wizard_show PRIVATE module_z412 plant_calc Qt6::Widgets)
