# Laying out the worst pages a template can make, cut at the page bounds.
sedrano_benchmark(pagebounds_bench SOURCES pagebounds_bench.cpp DEPS shell shell_hosting Qt6::Widgets OWN_MAIN)
