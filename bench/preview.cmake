# The preview command up to the preview showing its first page, beside Qt's
# QPrintPreviewWidget showing the same HTML.
sedrano_benchmark(preview_bench SOURCES preview_bench.cpp DEPS shell Qt6::Widgets Qt6::PrintSupport OWN_MAIN)
