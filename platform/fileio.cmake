sedrano_plain_library(platform_fileio
  SOURCES fileio.cpp)
