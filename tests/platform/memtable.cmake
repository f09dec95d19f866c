sedrano_test(memtable_test SOURCES memtable_test.cpp DEPS platform_memtable)
