# Small helpers shared by every folder's target list.
#
# Each folder keeps one target-list file per area (for example plant/calc.cmake);
# the folder's CMakeLists.txt includes all of them.

# sedrano_include_areas(): include every *.cmake file of the calling folder.
macro(sedrano_include_areas)
  file(GLOB _sedrano_areas CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cmake")
  list(SORT _sedrano_areas)
  foreach(_area IN LISTS _sedrano_areas)
    include(${_area})
  endforeach()
endmacro()

# sedrano_plain_library(name SOURCES ... [DEPS ...])
# A library of plain C++: it must not link Qt, so the build keeps Qt out of it.
function(sedrano_plain_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^Qt6?::")
      message(FATAL_ERROR "${name} is plain C++ and must not link ${dep}")
    endif()
  endforeach()
endfunction()

# sedrano_qt_library(name SOURCES ... [DEPS ...])
function(sedrano_qt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# sedrano_test(name SOURCES ... [DEPS ...] [GUI])
# A GoogleTest program registered with CTest. GUI tests run on Qt's offscreen
# platform with settings and user folders inside the build tree.
function(sedrano_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(NOT ARG_SOURCES MATCHES "main\\.cpp")
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    SEDRANO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  set(env "")
  if(ARG_GUI)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    set(home "${CMAKE_CURRENT_BINARY_DIR}/${name}-home")
    file(MAKE_DIRECTORY "${home}")
    set(env
      "QT_QPA_PLATFORM=offscreen"
      "HOME=${home}"
      "XDG_CONFIG_HOME=${home}/.config"
      "XDG_DATA_HOME=${home}/.local/share"
      "XDG_CACHE_HOME=${home}/.cache"
      "XDG_RUNTIME_DIR=${home}/run")
  endif()
  set(props LABELS "${name}")
  if(env)
    list(APPEND props ENVIRONMENT "${env}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()

# sedrano_benchmark(name SOURCES ... [DEPS ...])
function(sedrano_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
