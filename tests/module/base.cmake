sedrano_test(module_base_test
  SOURCES
    editfloat_test.cpp
    editfloat_focus_test.cpp
    maindlg_test.cpp
    maindlg_nav_test.cpp
    varframe_test.cpp
    frames_screenshot_test.cpp
  DEPS module_base
  GUI)

sedrano_test(resources_strings_test
  SOURCES strings_test.cpp
  DEPS resources_strings)
