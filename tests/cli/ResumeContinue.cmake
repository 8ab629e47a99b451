# Save, quit, resume, continue: the legs of a scripted run played in one process, and each in a new
# process that resumes the slot the previous one saved, must end in the same state hash.
#   EXE   the vardenhall binary
#   DIR   the folder with leg1.vhs, leg2.vhs, ..., and resume.vhs (what a new process does first)
#   WORK  a scratch folder
# Frames of 0.02 s give one physics step per frame, so the physics does not depend on how many frames
# the process ran before the scene was loaded.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB parts "${DIR}/leg*.vhs")
list(SORT parts)
list(LENGTH parts count)
if(count LESS 2)
  message(FATAL_ERROR "no legs in ${DIR}")
endif()
file(READ "${DIR}/resume.vhs" resume)

function(run_script script data out_var)
  execute_process(COMMAND "${EXE}" run "${script}" --data-dir "${data}" --dt 0.02
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${script} exited ${code}\n--- stdout ---\n${out}--- stderr ---\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

function(last_hash out result_var)
  string(REGEX MATCHALL "{\"hash\":\"[0-9a-f]+\"}" hashes "${out}")
  list(LENGTH hashes n)
  if(n EQUAL 0)
    message(FATAL_ERROR "no hash in the output:\n${out}")
  endif()
  list(GET hashes -1 last)
  set(${result_var} "${last}" PARENT_SCOPE)
endfunction()

# Without a break.
set(whole "")
foreach(part IN LISTS parts)
  file(READ "${part}" text)
  string(APPEND whole "${text}")
endforeach()
file(WRITE "${WORK}/whole.vhs" "${whole}")
run_script("${WORK}/whole.vhs" "${WORK}/whole-data" out)
last_hash("${out}" through)

# Each leg in a process of its own.
set(index 0)
foreach(part IN LISTS parts)
  file(READ "${part}" text)
  if(index GREATER 0)
    set(text "${resume}${text}")
  endif()
  file(WRITE "${WORK}/process${index}.vhs" "${text}")
  run_script("${WORK}/process${index}.vhs" "${WORK}/resumed-data" out)
  math(EXPR index "${index} + 1")
endforeach()
last_hash("${out}" resumed)

if(NOT through STREQUAL resumed)
  message(FATAL_ERROR "played through: ${through}; in ${count} processes, each resuming the last one's save: ${resumed}")
endif()
message(STATUS "${count} processes, ${through} both ways")
