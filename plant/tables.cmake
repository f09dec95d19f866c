find_package(pugixml REQUIRED)
sedrano_plain_library(plant_tables
  SOURCES tablefields.cpp tables.cpp xmlexport.cpp datamodul.cpp
  DEPS plant_record plant_clarifier platform_memtable platform_numtext platform_datetime platform_ansi platform_fileio pugixml::pugixml)
