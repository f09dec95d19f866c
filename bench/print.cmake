sedrano_benchmark(print_bench SOURCES print_bench.cpp DEPS print Qt6::Gui)
