sedrano_plain_library(platform_memtable
  SOURCES memtable.cpp
  DEPS platform_numtext platform_datetime)
