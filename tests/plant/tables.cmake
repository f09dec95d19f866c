find_package(pugixml REQUIRED)
sedrano_test(plant_tables_test
  SOURCES tables_fields_test.cpp tables_refresh_test.cpp tables_writeback_test.cpp datamodul_test.cpp
  DEPS plant_tables pugixml::pugixml)
