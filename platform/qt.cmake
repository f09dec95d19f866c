# The Qt side of the platform: controls with the forms' event rules, HTML
# label, page control, grid, colours, screen scaling, hints, help, modal runs,
# icons and editable combo boxes.
sedrano_qt_library(platform_qt
  SOURCES
    qt/colors.cpp
    qt/controls.cpp
    qt/dates.cpp
    qt/dpi.cpp
    qt/editablecombo.cpp
    qt/flatbutton.cpp
    qt/grid.cpp
    qt/groupbox.cpp
    qt/help.cpp
    qt/hint.cpp
    qt/htmllabel.cpp
    qt/modal.cpp
    qt/pagecontrol.cpp
    qt/pagefiles.cpp
    qt/styleicon.cpp
  DEPS platform_datetime resources_strings platform_fileio Qt6::Widgets)
