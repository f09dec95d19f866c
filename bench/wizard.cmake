# The worksheet wizard: the cost of one confirmed input until its page is
# recalculated and repainted (Qt's offscreen platform), and a small program
# that shows one page of the wizard on a sample plant (for screenshots).
sedrano_benchmark(wizard_bench SOURCES wizard_bench.cpp
                  DEPS module_z412 plant_calc Qt6::Widgets Qt6::Test OWN_MAIN)
sedrano_benchmark(wizard_show SOURCES wizard_show.cpp DEPS module_z412 plant_calc Qt6::Widgets
                  NO_BENCHMARK)
# The first "EDIT" of the wizard (all pages built, the first loaded, shown)
# beside a floor of the same widgets built straight from a snapshot.
sedrano_benchmark(wizard_first_show_bench SOURCES wizard_first_show_bench.cpp
                  DEPS module_z412 plant_calc Qt6::Widgets OWN_MAIN)
