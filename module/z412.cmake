# The worksheet module: its form and commands, the page table and loading
# frame, messages and links, the rows of the wizard pages and the parameter
# dialog; the program and the tests link it.
sedrano_qt_library(module_z412
  SOURCES
    z412dlg.cpp
    z412messages.cpp
    z412pages.cpp
    z412par.cpp
    z412rows.cpp
  DEPS module_base plant_tables plant_calc plant_advice platform_datetime
       resources_strings Qt6::Widgets)

# The page groups: the rows, loading and live results of their pages. The
# page table in z412pages.cpp names every page.
target_sources(module_z412 PRIVATE
  z412general.cpp z412loadcases.cpp z412clarifier.cpp z412balances.cpp z412operation.cpp
  z412results.cpp)
