# Whole-file reads and saves: failure reasons and failures through the file
# layer's system-call seam (they run as root too).
sedrano_test(platform_fileio_test SOURCES fileio_test.cpp DEPS platform_fileio)
