# The secondary settling tank calculation.
sedrano_plain_library(plant_clarifier
  SOURCES clarifier.cpp
  DEPS plant_record plant_arith)
