sedrano_test(print_renderer_test SOURCES renderer_test.cpp DEPS print GUI)
sedrano_test(print_decor_test SOURCES decor_test.cpp DEPS print GUI)
sedrano_test(print_layout_test SOURCES layout_test.cpp DEPS print)
sedrano_test(print_progress_test SOURCES progress_test.cpp DEPS print GUI)
sedrano_test(print_job_test SOURCES printjob_test.cpp DEPS print GUI)
sedrano_test(print_preview_test SOURCES preview_test.cpp DEPS print GUI)
sedrano_test(print_preview_screenshot_test SOURCES preview_screenshot_test.cpp DEPS print GUI)
sedrano_test(print_shipped_report_test
  SOURCES shipped_report_test.cpp
  DEPS print report plant_tables plant_calc plant_record GUI)
sedrano_test(print_keepwithnext_test SOURCES keepwithnext_test.cpp DEPS print GUI)
sedrano_test(print_pagecut_test SOURCES pagecut_test.cpp DEPS print GUI)
sedrano_test(print_documentbounds_test SOURCES documentbounds_test.cpp DEPS print GUI)
