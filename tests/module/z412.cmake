# The worksheet module: form, commands, page table, messages, rows and the
# parameter dialog. (Page-group tests keep their own targets.)
sedrano_test(module_z412_test
  SOURCES
    z412commands_test.cpp
    z412completeness_test.cpp
    z412edit_test.cpp
    z412form_test.cpp
    z412load_test.cpp
    z412messages_test.cpp
    z412par_test.cpp
    z412rows_test.cpp
  DEPS module_z412 plant_calc
  GUI)

# A manual test: shows the wizard or the parameter dialog (screenshots).
add_executable(sedrano-wizard-demo z412demo.cpp)
target_link_libraries(sedrano-wizard-demo PRIVATE module_z412)
