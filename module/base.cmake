# The module framework: base form and command interface, numeric edit, input
# frames, labels and the parameter-dialog base.
sedrano_qt_library(module_base
  SOURCES
    editfloat.cpp
    gparamdlg.cpp
    labels.cpp
    maindlg.cpp
    varframe.cpp
  DEPS platform_qt platform_numtext platform_memtable resources_strings Qt6::Widgets)
