sedrano_plain_library(plant_record
  SOURCES defaults.cpp
  DEPS platform_ansi)
