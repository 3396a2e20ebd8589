# arbolux_module(NAME [DEPENDS module...] [LIBRARIES target...])
#
# Makes the static library arbolux_NAME of every source in the calling folder. Its headers are
# found by bare name by the library itself and by the modules that depend on it, and by no other:
# a module that includes a header of a module it does not depend on (one above it) fails to build.
function(arbolux_module name)
  cmake_parse_arguments(MODULE "" "" "DEPENDS;LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(target arbolux_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set(depends)
  foreach(module ${MODULE_DEPENDS})
    list(APPEND depends arbolux_${module})
  endforeach()
  target_link_libraries(${target} PUBLIC ${depends} ${MODULE_LIBRARIES} PRIVATE arbolux_warnings)
endfunction()
