# Warning flags for the project's own targets: call ruv_warnings(target).
function(ruv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                         -Wno-missing-field-initializers)
  if(RUV_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library made of every source in the calling folder (subfolders excluded):
# ruv_library(name [QT] [DEPS targets...]). New files join the build without
# editing this list.
function(ruv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;GLOBS" ${ARGN})
  if(NOT ARG_GLOBS)
    set(ARG_GLOBS *.cc *.h)
  endif()
  list(TRANSFORM ARG_GLOBS PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_GLOBS})
  list(FILTER sources EXCLUDE REGEX "_main\\.cc$")
  if(NOT sources MATCHES "\\.cc")
    # A folder whose code has not been written yet still gives a target to link.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  ruv_warnings(${name})
endfunction()
