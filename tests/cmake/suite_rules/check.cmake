# Builds the tiny project under the suite's link rules and checks that they refuse what they must:
# a declared use links, an undeclared use fails to link, a cycle fails to configure.
# Run with -DSOURCE=... -DWORK=... -DRULES=... -DGENERATOR=...
function(run what expect_ok pattern)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(out "${out}${err}")
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: expected success, got ${rc}:\n${out}")
  endif()
  if(NOT expect_ok AND rc EQUAL 0)
    message(FATAL_ERROR "${what}: expected a failure, but it succeeded")
  endif()
  if(pattern AND NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: failed, but not with \"${pattern}\":\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
set(configure ${CMAKE_COMMAND} -S ${SOURCE} -G ${GENERATOR} -DSUITE_LIBRARY_RULES=${RULES})
run("configure" TRUE "" ${configure} -B ${WORK}/oneway)
run("declared use" TRUE "" ${CMAKE_COMMAND} --build ${WORK}/oneway --target QzHigh)
run("undeclared use" FALSE "undefined reference to `LowValue" ${CMAKE_COMMAND} --build ${WORK}/oneway --target QzStray)
run("cycle" FALSE "cycle" ${configure} -B ${WORK}/cycle -DCYCLE=ON)
