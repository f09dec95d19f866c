# Runs the layer guard on small scratch projects (cmake -P). Each case writes a
# project in the program's folder layout that uses cmake/Sedrano.cmake,
# configures it, and expects either success or a failure whose message names
# the forbidden chain.
#
#   cmake -DSEDRANO_SOURCE_DIR=... -DSCRATCH_DIR=... -DGENERATOR=Ninja
#         -DCXX_COMPILER=/usr/bin/c++ -P layer_guard_test.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var SEDRANO_SOURCE_DIR SCRATCH_DIR GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "layer_guard_test.cmake needs -D${var}=...")
  endif()
endforeach()

# put(path content): writes one file of the current case's project.
function(put path content)
  file(WRITE "${CASE_DIR}/src/${path}" "${content}")
endfunction()

# begin_case(name): a fresh scratch project in the program's layout, clean:
# every layer links only downwards, plain targets never reach Qt, and the
# benchmark includes only tests/support/. A case then overwrites files.
macro(begin_case name)
  set(CASE_NAME ${name})
  # All cases share one source folder and one build folder, so the compiler
  # and package checks of the first configure serve the others.
  set(CASE_DIR "${SCRATCH_DIR}")
  file(REMOVE_RECURSE "${CASE_DIR}/src")
  put("CMakeLists.txt" [=[
cmake_minimum_required(VERSION 3.25)
project(LayerGuardScratch LANGUAGES CXX)
find_package(Qt6 REQUIRED COMPONENTS Core)
find_package(benchmark REQUIRED)
include(${SEDRANO_SOURCE_DIR}/cmake/Sedrano.cmake)
foreach(dir platform plant report module print shell tests/plant tests/support bench)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endforeach()
]=])
  put("platform/CMakeLists.txt" [=[
sedrano_plain_library(platform_plain SOURCES a.cpp)
sedrano_qt_library(platform_qtlib SOURCES a.cpp DEPS Qt6::Core)
]=])
  put("plant/CMakeLists.txt" "sedrano_plain_library(plant_a SOURCES a.cpp DEPS platform_plain)\n")
  put("report/CMakeLists.txt" "sedrano_plain_library(report_r SOURCES a.cpp DEPS plant_a)\n")
  put("module/CMakeLists.txt"
    "sedrano_qt_library(module_m SOURCES a.cpp DEPS report_r platform_qtlib Qt6::Core)\n")
  put("shell/CMakeLists.txt" "sedrano_qt_library(shell_s SOURCES a.cpp DEPS module_m)\n")
  put("bench/CMakeLists.txt" "sedrano_benchmark(b SOURCES b.cpp DEPS plant_a)\n")
  put("bench/b.cpp" [=[
#include "plant/a.h"
#include "tests/support/fix.h"
int main() { return 0; }
]=])
  put("plant/a.h" "#pragma once\n")
  put("tests/support/fix.h" "#pragma once\n#include \"plant/a.h\"\n")
  put("tests/plant/helper.h" "#pragma once\n")
  foreach(_dir platform plant report module shell tests/plant tests/support)
    string(REPLACE "/" "_" _fn "${_dir}")
    put("${_dir}/a.cpp" "int unused_${_fn}() { return 0; }\n")
  endforeach()
endmacro()

set(failures)

# end_case([EXPECT text...]): configures the current case. Without EXPECT
# the configure must succeed; with it, it must fail and its output must hold
# each expected text (white space compared loosely).
function(end_case)
  cmake_parse_arguments(ARG "" "" "EXPECT" ${ARGN})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${CASE_DIR}/src" -B "${CASE_DIR}/build" -G "${GENERATOR}"
      -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DSEDRANO_SOURCE_DIR=${SEDRANO_SOURCE_DIR}
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}")
  set(problems)
  if(NOT ARG_EXPECT)
    if(NOT rc EQUAL 0)
      list(APPEND problems "expected to configure, but it failed")
    endif()
  else()
    if(rc EQUAL 0)
      list(APPEND problems "expected the configure to fail, but it succeeded")
    endif()
    foreach(expected IN LISTS ARG_EXPECT)
      string(REGEX REPLACE "[ \t\r\n]+" " " want "${expected}")
      string(FIND "${flat}" "${want}" at)
      if(at EQUAL -1)
        list(APPEND problems "the output does not name: ${expected}")
      endif()
    endforeach()
  endif()
  if(problems)
    list(JOIN problems "\n    " text)
    set(failures ${failures} "${CASE_NAME}:\n    ${text}\n  output:\n${out}" PARENT_SCOPE)
  else()
    message(STATUS "${CASE_NAME}: as expected")
  endif()
endfunction()

# The clean project configures: the guard does not stop lawful chains.
begin_case(clean)
end_case()

# A plain library reaches a Qt library through a plain library and a bare
# interface target.
begin_case(plain_reaches_qt_library)
put("platform/CMakeLists.txt" [=[
sedrano_plain_library(platform_plain SOURCES a.cpp)
sedrano_qt_library(platform_qtlib SOURCES a.cpp DEPS Qt6::Core)
add_library(platform_glue INTERFACE)
target_link_libraries(platform_glue INTERFACE platform_qtlib)
]=])
put("plant/CMakeLists.txt" [=[
sedrano_plain_library(plant_a SOURCES a.cpp DEPS platform_glue)
sedrano_plain_library(plant_b SOURCES a.cpp DEPS plant_a)
]=])
end_case(EXPECT
  "plant_b is plain C++ and must not reach Qt: plant_b -> plant_a -> platform_glue -> platform_qtlib"
  "report_r is plain C++ and must not reach Qt: report_r -> plant_a -> platform_glue -> platform_qtlib")

# A plain library links Qt itself, hidden in a generator expression and
# privately.
begin_case(plain_links_qt_privately)
put("report/CMakeLists.txt" [=[
sedrano_plain_library(report_r SOURCES a.cpp DEPS plant_a)
target_link_libraries(report_r PRIVATE $<BUILD_INTERFACE:Qt6::Core>)
]=])
end_case(EXPECT "report_r is plain C++ and must not reach Qt: report_r -> Qt6::Core")

# A lower layer reaches a higher one through a target of its own layer.
begin_case(lower_layer_reaches_higher)
put("plant/CMakeLists.txt" [=[
sedrano_plain_library(plant_a SOURCES a.cpp DEPS platform_plain)
add_library(plant_glue INTERFACE)
target_link_libraries(plant_glue INTERFACE report_r)
sedrano_plain_library(plant_b SOURCES a.cpp DEPS plant_glue)
]=])
put("module/CMakeLists.txt" [=[
sedrano_qt_library(module_m SOURCES a.cpp DEPS report_r platform_qtlib Qt6::Core)
sedrano_qt_library(module_up SOURCES a.cpp DEPS shell_s)
]=])
end_case(EXPECT
  "plant_b (layer plant) must not reach the higher layer report: plant_b -> plant_glue -> report_r"
  "module_up (layer module) must not reach the higher layer shell: module_up -> shell_s")

# A Qt library declared in a plain folder.
begin_case(qt_library_in_plain_folder)
put("report/CMakeLists.txt" [=[
sedrano_plain_library(report_r SOURCES a.cpp DEPS plant_a)
sedrano_qt_library(report_view SOURCES a.cpp DEPS Qt6::Core)
]=])
end_case(EXPECT "report_view is a Qt library in report/, which holds plain C++ only")

# A benchmark includes a test folder's header through a shared fixture.
begin_case(bench_includes_tests)
put("tests/support/fix.h" "#pragma once\n#include \"tests/plant/helper.h\"\n")
end_case(EXPECT
  "a benchmark must not include from tests/ outside tests/support/: bench/b.cpp -> tests/support/fix.h -> tests/plant/helper.h")

# A benchmark links a library of a test folder; program code links a shared
# test fixture.
begin_case(links_into_tests)
put("tests/plant/CMakeLists.txt" "add_library(plant_testlib STATIC a.cpp)\n")
put("tests/support/CMakeLists.txt" "add_library(support_lib STATIC a.cpp)\n")
put("bench/CMakeLists.txt" "sedrano_benchmark(b SOURCES b.cpp DEPS plant_a plant_testlib)\n")
put("shell/CMakeLists.txt" "sedrano_qt_library(shell_s SOURCES a.cpp DEPS module_m support_lib)\n")
end_case(EXPECT
  "benchmark b must not reach into tests/: b -> plant_testlib"
  "shell_s is program code and must not reach test code: shell_s -> support_lib")

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Layer guard cases failed:\n${text}")
endif()
