# The design calculation: the four load cases and the full calculation.
sedrano_plain_library(plant_calc
  SOURCES calc.cpp calcloadcase.cpp
  DEPS plant_record plant_arith plant_clarifier)
