# Small helpers shared by every folder's target list.
#
# Each folder keeps one target-list file per area (for example plant/calc.cmake);
# the folder's CMakeLists.txt includes all of them.

include(${CMAKE_CURRENT_LIST_DIR}/LayerGuard.cmake)

# sedrano_include_areas(): include every *.cmake file of the calling folder.
macro(sedrano_include_areas)
  file(GLOB _sedrano_areas CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cmake")
  list(SORT _sedrano_areas)
  foreach(_area IN LISTS _sedrano_areas)
    include(${_area})
  endforeach()
endmacro()

# sedrano_plain_library(name SOURCES ... [DEPS ...])
# A library of plain C++: it must not reach Qt through any chain of
# dependencies, so no Qt header compiles in it (cmake/LayerGuard.cmake).
function(sedrano_plain_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  sedrano_register_target(${name} plain)
endfunction()

# sedrano_qt_library(name SOURCES ... [DEPS ...])
function(sedrano_qt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  sedrano_register_target(${name} qt)
endfunction()

# sedrano_test(name SOURCES ... [DEPS ...] [GUI])
# A GoogleTest program registered with CTest. GUI tests run inside a
# QApplication on Qt's offscreen platform, with their home and XDG folders in
# the build tree (tests/support/guitestmain.cpp). A test program that brings
# its own main.cpp gets no generated entry point.
function(sedrano_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  sedrano_register_target(${name} test)
  target_compile_definitions(${name} PRIVATE
    SEDRANO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    SEDRANO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(own_main FALSE)
  if(ARG_SOURCES MATCHES "main\\.cpp")
    set(own_main TRUE)
  endif()
  set(props LABELS "${name}")
  if(ARG_GUI)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
    target_compile_definitions(${name} PRIVATE
      SEDRANO_TEST_HOME="${CMAKE_CURRENT_BINARY_DIR}/${name}-home")
    if(NOT own_main)
      target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/guitestmain.cpp)
    endif()
    list(APPEND props ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  elseif(NOT own_main)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  # The CTest names are GoogleTest's own (a parameterised case is named by
  # its suite's name generator), without a dump of the parameter.
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()

# sedrano_benchmark(name SOURCES ... [DEPS ...] [OWN_MAIN] [NO_BENCHMARK]):
# a program of bench/ (SEDRANO_SOURCE_DIR names the checkout); OWN_MAIN when
# it has its own main(), NO_BENCHMARK for a helper program without Google
# Benchmark.
function(sedrano_benchmark name)
  cmake_parse_arguments(ARG "OWN_MAIN;NO_BENCHMARK" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE SEDRANO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(NOT ARG_NO_BENCHMARK)
    target_link_libraries(${name} PRIVATE benchmark::benchmark)
    if(NOT ARG_OWN_MAIN)
      target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
    endif()
  endif()
  sedrano_register_target(${name} bench)
endfunction()
