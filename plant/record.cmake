sedrano_plain_library(plant_record
  SOURCES defaults.cpp recordfile.cpp
  DEPS platform_ansi platform_fileio)
