# Regenerating the results page beside setHtml of the same output.
sedrano_benchmark(views_bench SOURCES views_bench.cpp DEPS shell Qt6::Widgets OWN_MAIN)
