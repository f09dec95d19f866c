sedrano_test(plant_record_test
  SOURCES plantdata_layout_test.cpp shortstring_test.cpp defaults_test.cpp recordfile_test.cpp
  DEPS plant_record)
