sedrano_benchmark(cleanpage_bench
  SOURCES cleanpage_bench.cpp
  DEPS platform_html)
