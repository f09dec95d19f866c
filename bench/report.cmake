sedrano_benchmark(report_bench SOURCES report_bench.cpp DEPS report)
