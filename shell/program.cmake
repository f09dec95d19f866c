# The program: build/shell/sedrano, with the files it ships beside it
# (everything under resources/ship/, copied into the program's folder so it
# runs from the build tree).
add_executable(sedrano main.cpp)
target_include_directories(sedrano PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(sedrano PRIVATE shell)

set(SEDRANO_PROGRAM_DIR "${CMAKE_CURRENT_BINARY_DIR}" CACHE INTERNAL "Folder of the program")
file(GLOB_RECURSE _ship_files CONFIGURE_DEPENDS
  LIST_DIRECTORIES false
  RELATIVE "${PROJECT_SOURCE_DIR}/resources/ship"
  "${PROJECT_SOURCE_DIR}/resources/ship/*")
set(_shipped)
foreach(_file IN LISTS _ship_files)
  if(_file MATCHES "(^|/)\\.")
    continue()
  endif()
  set(_src "${PROJECT_SOURCE_DIR}/resources/ship/${_file}")
  set(_dst "${CMAKE_CURRENT_BINARY_DIR}/${_file}")
  add_custom_command(OUTPUT "${_dst}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_src}" "${_dst}"
    DEPENDS "${_src}"
    COMMENT "Shipping ${_file}"
    VERBATIM)
  list(APPEND _shipped "${_dst}")
endforeach()
add_custom_target(sedrano_ship ALL DEPENDS ${_shipped})
add_dependencies(sedrano sedrano_ship)
