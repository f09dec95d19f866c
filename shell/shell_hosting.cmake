# The file commands and the plug-in that puts module hosting and the file
# commands into the main window. The window's list of plug-ins names the
# plug-in, so the shell library links this one (a cycle of static libraries,
# which the linker resolves by repeating them).
sedrano_qt_library(shell_hosting
  SOURCES filecommands.cpp hostingplugin.cpp views.cpp frameview.cpp hotspots.cpp
  DEPS shell_modulehost shell shell_files module_z412 platform_fileio Qt6::Widgets)
target_link_libraries(shell PUBLIC shell_hosting)
