sedrano_plain_library(platform_ansi SOURCES ansi.cpp)
