# The page cleaner on hostile and ordinary pages.
sedrano_test(platform_html_test SOURCES html_test.cpp DEPS platform_html)
