sedrano_benchmark(calc_bench
  SOURCES calc_bench.cpp
  DEPS plant_calc plant_record)
