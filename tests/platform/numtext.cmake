# Number texts under both decimal separators.
sedrano_test(platform_numtext_test SOURCES numtext_test.cpp DEPS platform_numtext)
