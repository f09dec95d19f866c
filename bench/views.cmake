# Regenerating the results page beside setHtml of the same output.
sedrano_benchmark(views_bench SOURCES views_bench.cpp DEPS shell Qt6::Widgets)
target_compile_definitions(views_bench PRIVATE SEDRANO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
