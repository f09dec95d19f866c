# Number texts: locale-free formatting and parsing of numbers.
sedrano_plain_library(platform_numtext SOURCES numtext.cpp)
