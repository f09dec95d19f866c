# The checked arithmetic and the small formulas shared by the load-case and
# the settling-tank calculation.
sedrano_plain_library(plant_arith
  SOURCES arith.cpp formulas.cpp)
