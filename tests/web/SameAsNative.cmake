# Plays the same command with the native runner and the browser build's runner under node, each in a
# fresh data folder, and wants the same exit code and byte-identical standard output.
#   NATIVE  the native vardenhall   WEB  the node runner (vardenhall.js)
#   ARGS    the arguments, separated by "|"   WORK  a scratch folder
string(REPLACE "|" ";" args "${ARGS}")
if(NOT EXISTS "${NATIVE}")
  message(FATAL_ERROR "no native runner at ${NATIVE}: build it first (./test.sh, or cmake --build --preset ci)")
endif()
foreach(side NATIVE WEB)
  file(REMOVE_RECURSE "${WORK}/${side}")
  file(MAKE_DIRECTORY "${WORK}/${side}")
  execute_process(COMMAND "${${side}}" ${args} --data-dir "${WORK}/${side}"
    RESULT_VARIABLE code_${side} OUTPUT_VARIABLE out_${side} ERROR_VARIABLE err_${side})
endforeach()
if(NOT code_NATIVE STREQUAL code_WEB OR NOT out_NATIVE STREQUAL out_WEB)
  message(FATAL_ERROR "the browser build plays differently:\n"
    "--- native (exit ${code_NATIVE}) ---\n${out_NATIVE}${err_NATIVE}\n"
    "--- node (exit ${code_WEB}) ---\n${out_WEB}${err_WEB}")
endif()
message(STATUS "same output and exit code ${code_WEB}:\n${out_WEB}")
