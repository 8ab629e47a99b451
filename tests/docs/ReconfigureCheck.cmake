cmake_policy(SET CMP0057 NEW)
# `./run.sh` configures when it must and then builds: configuring again must rewrite no source the
# build compiles, or every run would recompile and relink. Configures a scratch tree twice and
# compares the times of its generated sources.
#   SOURCE  the repository
#   WORK    a scratch build folder
file(REMOVE_RECURSE "${WORK}")
set(configure ${CMAKE_COMMAND} -S "${SOURCE}" -B "${WORK}" -G Ninja -DVH_BUILD_TESTS=OFF -DVH_BUILD_BENCH=OFF)
execute_process(COMMAND ${configure} RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${err}")
endif()
file(GLOB_RECURSE generated "${WORK}/*.cpp" "${WORK}/*.h" "${WORK}/*.c")
set(before)
foreach(f IN LISTS generated)
  file(TIMESTAMP "${f}" t "%s")
  list(APPEND before "${f}=${t}")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
execute_process(COMMAND ${configure} RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
foreach(f IN LISTS generated)
  file(TIMESTAMP "${f}" t "%s")
  if(NOT "${f}=${t}" IN_LIST before)
    message(FATAL_ERROR "configuring again rewrote ${f}, so the build recompiles it every time")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
