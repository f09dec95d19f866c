sedrano_test(platform_ansi_test
  SOURCES ansi_test.cpp
  DEPS platform_ansi)
