sedrano_test(platform_datetime_test
  SOURCES datetime_test.cpp
  DEPS platform_datetime)
