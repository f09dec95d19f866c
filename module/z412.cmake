# The worksheet module: its form and commands, the page table and loading
# frame, messages and links, the rows of the wizard pages and the parameter
# dialog.
sedrano_qt_library(module_z412_objects
  SOURCES
    z412dlg.cpp
    z412messages.cpp
    z412pages.cpp
    z412par.cpp
    z412rows.cpp
  DEPS module_base plant_tables plant_calc plant_advice platform_datetime
       resources_strings Qt6::Widgets)

# Page groups. Each page-group file registers its pages with a static
# z412::Registrar (see z412rows.h) and joins the library with one line of its
# own here, for example:
#   target_sources(module_z412_objects PRIVATE z412general.cpp)
# (A page group may instead keep that line in a .cmake file of its own in this
# folder; the folder includes every .cmake file after this one.)
# --- page groups: add your target_sources line below this one ---
target_sources(module_z412_objects PRIVATE z412general.cpp z412loadcases.cpp)
target_sources(module_z412_objects PRIVATE
  z412clarifier.cpp z412balances.cpp z412operation.cpp z412results.cpp)

# --- end of page groups ---

# What the program and the tests link: the whole library, so that every page
# group's registrar is linked even though nothing names it.
add_library(module_z412 INTERFACE)
target_link_libraries(module_z412 INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,module_z412_objects>")
