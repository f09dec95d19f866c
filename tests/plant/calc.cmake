sedrano_test(calc_formulas_test
  SOURCES calc_formulas_test.cpp
  DEPS plant_arith)
