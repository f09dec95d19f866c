# Module hosting and the calculation file commands.
sedrano_qt_library(shell_modulehost
  SOURCES moduledescriptor.cpp modulehost.cpp
  DEPS shell_files module_base report platform_qt resources_strings Qt6::Widgets)
