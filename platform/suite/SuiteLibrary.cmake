# vornik_suite_library(NAME USES lib... [SYSTEM lib...]): the folder NAME/ as the shared library NAME,
# linked to exactly the libraries USES and SYSTEM name. Links run one way: with --no-undefined a use
# of a library that is not declared fails the link, and CMake refuses a cycle of shared libraries.
function(vornik_suite_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;SYSTEM")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${VORNIK_PLATFORM_INCLUDE})
  # Private: a library's own uses never reach the link line of the libraries above it.
  target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_SYSTEM})
  target_link_options(${name} PRIVATE LINKER:--no-undefined)
  target_compile_options(${name} PRIVATE ${VORNIK_WARNINGS})
endfunction()
