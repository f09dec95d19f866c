# The application shell: directories, settings, the prompts interface, the
# main window with its start dialog, About box and directory dialog.
sedrano_qt_library(shell
  SOURCES
    aboutbox.cpp
    dlgpath.cpp
    firststart.cpp
    mainform.cpp
    mainform_commands.cpp
    outputtemplate.cpp
    pagehtml.cpp
    paths.cpp
    plugins.cpp
    printing.cpp
    prompts.cpp
    recentfiles.cpp
    settings.cpp
    startdlg.cpp
    windowplace.cpp
  DEPS print platform_html module_base report shell_files platform_qt platform_memtable platform_fileio
       resources_strings Qt6::Widgets Qt6::PrintSupport)
