sedrano_test(platform_qt_test
  SOURCES qt_firing_test.cpp qt_widgets_test.cpp qt_dates_test.cpp
  DEPS platform_qt
  GUI)
