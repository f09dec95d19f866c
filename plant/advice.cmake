sedrano_plain_library(plant_advice
  SOURCES advice.cpp
  DEPS plant_record platform_numtext)
