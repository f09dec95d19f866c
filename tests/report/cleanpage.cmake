# The shipped templates' pages through the page cleaner.
sedrano_test(report_cleanpage_shipped_test
  SOURCES cleanpage_shipped_test.cpp
  DEPS report platform_html plant_tables plant_calc plant_record)
