sedrano_plain_library(plant_advice
  SOURCES advice.cpp
  DEPS plant_record plant_clarifier platform_numtext)
