# The template engine and its expressions (plain C++).
sedrano_plain_library(report
  SOURCES report.cpp generate.cpp expression.cpp reporttext.cpp includepath.cpp
  DEPS platform_memtable platform_numtext platform_fileio resources_strings)
