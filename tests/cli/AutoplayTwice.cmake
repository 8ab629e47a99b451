# Plays the same autoplay twice in fresh data folders and checks that both runs end alike: the same
# exit code and the same summary, state hash included.
#   EXE   the vardenhall binary
#   ARGS  autoplay arguments, separated by "|"
#   DATA  a scratch folder (two data folders are made below it)
string(REPLACE "|" ";" args "${ARGS}")
file(REMOVE_RECURSE "${DATA}")
foreach(run 1 2)
  execute_process(COMMAND "${EXE}" autoplay ${args} --data-dir "${DATA}/run${run}"
    RESULT_VARIABLE code${run} OUTPUT_VARIABLE out${run} ERROR_VARIABLE err${run})
endforeach()
if(NOT out1 MATCHES "\"hash\":\"[0-9a-f]+\"")
  message(FATAL_ERROR "no summary with a hash:\n${out1}${err1}")
endif()
if(NOT code1 STREQUAL code2 OR NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs differ:\n--- first (exit ${code1}) ---\n${out1}${err1}\n"
                      "--- second (exit ${code2}) ---\n${out2}${err2}")
endif()
