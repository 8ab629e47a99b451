# The bot's summary counts every error line its run printed, a save that failed only at the very end
# (heard when the run waits for the last saves) included. On a folder that cannot hold a slot the new
# game's save fails; the earliest end of the run that prints that failure is found (the frame the save
# is made, wherever the bot's front-end play puts it), and there the count must match the lines too.
#   EXE   the vardenhall binary
#   WORK  a scratch folder
function(play frames)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}/data")
  file(WRITE "${WORK}/data/load" "a file where the slot folder belongs")
  # The bot's frames are 1/60 s: the run's end in game minutes, to six decimals.
  math(EXPR micro "${frames} * 1000000 / 3600")
  string(LENGTH "${micro}" digits)
  math(EXPR zeros "6 - ${digits}")
  string(REPEAT "0" ${zeros} pad)
  execute_process(COMMAND "${EXE}" autoplay --hero 1 --until chapter:1 --data-dir "${WORK}"
    --max-minutes "0.${pad}${micro}" OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "\\[error\\]" lines "${err}")
  list(LENGTH lines printed)
  if(NOT out MATCHES "\"errors\":([0-9]+)")
    message(FATAL_ERROR "no summary after ${frames} frames:\n${out}${err}")
  endif()
  set(counted ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(printed ${printed} PARENT_SCOPE)
  set(report "after ${frames} frames:\n--- stdout ---\n${out}--- stderr ---\n${err}" PARENT_SCOPE)
endfunction()

set(lo 1)
set(hi 600)
play(${hi})
if(printed EQUAL 0)
  message(FATAL_ERROR "the new game's save did not fail ${report}")
endif()
while(lo LESS hi)
  math(EXPR mid "(${lo} + ${hi}) / 2")
  play(${mid})
  if(printed EQUAL 0)
    math(EXPR lo "${mid} + 1")
  else()
    set(hi ${mid})
  endif()
endwhile()
foreach(frames ${lo} 600)
  play(${frames})
  if(NOT counted EQUAL printed)
    message(FATAL_ERROR "the summary counts ${counted} errors, the run printed ${printed} ${report}")
  endif()
endforeach()
