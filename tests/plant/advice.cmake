sedrano_test(plant_advice_test
  SOURCES advice_influent_test.cpp advice_treatment_test.cpp advice_clarifier_test.cpp advice_topic_test.cpp
  DEPS plant_advice plant_calc)
