sedrano_test(plant_record_test
  SOURCES plantdata_layout_test.cpp
  DEPS plant_record)
