sedrano_test(plant_clarifier_test
  SOURCES clarifier_test.cpp clarifier_fault_test.cpp
  DEPS plant_clarifier)
