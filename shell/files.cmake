# Plain C++ of the file commands: the import parser and the format test of
# calculation files.
sedrano_plain_library(shell_files
  SOURCES importfile.cpp calcfileformat.cpp
  DEPS platform_memtable platform_numtext platform_fileio plant_record)
