#The worksheet module : form, commands, page table, messages, rows and the
#parameter dialog.(Page - group tests keep their own targets.)
sedrano_test(module_z412_test SOURCES z412form_test.cpp z412rows_test.cpp DEPS module_z412 GUI)
