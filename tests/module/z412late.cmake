# The wizard pages 8 to 18: handlers, limit sets, sheets and notebooks,
# results and grids, links, and whole plants typed through the wizard.
sedrano_test(module_z412late_test
  SOURCES
    z412late_handler_test.cpp
    z412late_limits_test.cpp
    z412late_pages_test.cpp
    z412late_grids_test.cpp
    z412late_links_test.cpp
    z412late_endtoend_test.cpp
    sludge_removal_test.cpp
  DEPS module_z412 plant_calc plant_advice
  GUI)
