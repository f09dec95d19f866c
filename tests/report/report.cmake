sedrano_test(report_template_test SOURCES report_template_test.cpp DEPS report)
sedrano_test(report_expression_test SOURCES report_expression_test.cpp DEPS report)
sedrano_test(report_robustness_test SOURCES report_robustness_test.cpp DEPS report)
sedrano_test(report_shipped_templates_test
  SOURCES shipped_templates_test.cpp
  DEPS report plant_tables plant_calc plant_record)
sedrano_test(report_shipped_verdicts_test
  SOURCES shipped_verdicts_test.cpp
  DEPS report plant_tables plant_calc plant_record plant_advice)
sedrano_test(report_includes_test SOURCES report_includes_test.cpp DEPS report)
