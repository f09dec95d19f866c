# How the wizard is drawn: navigation buttons readable in every state,
# captions and values that fit their widgets.
sedrano_test(module_z412look_test
  SOURCES z412look_test.cpp
  DEPS module_z412 plant_calc
  GUI)
