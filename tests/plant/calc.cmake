sedrano_test(calc_formulas_test
  SOURCES calc_formulas_test.cpp
  DEPS plant_arith)
sedrano_test(calc_test
  SOURCES calc_loadcase_test.cpp calc_fault_test.cpp calc_robust_test.cpp
  DEPS plant_calc plant_record)
