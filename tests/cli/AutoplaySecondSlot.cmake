# A data folder whose first slot holds another hero's game: the bot starts in the next free slot and,
# when it quits to the title, resumes that slot and not the first one shown.
#   EXE   the vardenhall binary
#   DATA  a scratch data folder
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${EXE}" autoplay --hero 2 --seed 1 --until chapter:2 --data-dir "${DATA}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "\"slot\":\"load.txt\"")
  message(FATAL_ERROR "the first game did not fill the first slot (exit ${code}):\n${out}${err}")
endif()
execute_process(COMMAND "${EXE}" autoplay --hero 1 --seed 1 --until chapter:2 --data-dir "${DATA}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "\"resumed\":true,\"slot\":\"load_2.txt\"")
  message(FATAL_ERROR "the second game did not resume its own slot (exit ${code}):\n${out}${err}")
endif()
