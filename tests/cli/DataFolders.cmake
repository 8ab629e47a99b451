# Where headless runs keep their saves, as a new user meets it: with no --data-dir and no
# $VARDENHALL_DATA_DIR a run plays in a fresh temporary folder (so the same command passes twice and
# never fills the player's slots), says which folder on standard error and removes it at the end;
# the variable and the option are honoured; a folder that cannot hold saves is refused at start.
#   EXE     the vardenhall binary
#   SCRIPTS the runner cases' script folder
#   WORK    a scratch folder
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/tmp")
set(clean_env HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/xdg TMPDIR=${WORK}/tmp --unset=VARDENHALL_DATA_DIR)

function(play name want)
  cmake_parse_arguments(P "" "ERR;OUT" "ENV;ARGS" ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${P_ENV} "${EXE}" ${P_ARGS}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "${want}")
    message(FATAL_ERROR "${name}: exit ${code}, wanted ${want}\n--- stdout ---\n${out}--- stderr ---\n${err}")
  endif()
  if(DEFINED P_ERR AND NOT err MATCHES "${P_ERR}")
    message(FATAL_ERROR "${name}: standard error does not match \"${P_ERR}\":\n${err}")
  endif()
  if(DEFINED P_OUT AND NOT out MATCHES "${P_OUT}")
    message(FATAL_ERROR "${name}: standard output does not match \"${P_OUT}\":\n${out}")
  endif()
endfunction()

function(expect_empty folder why)
  file(GLOB_RECURSE left LIST_DIRECTORIES true "${folder}/*")
  if(left)
    message(FATAL_ERROR "${why}: ${folder} holds ${left}")
  endif()
endfunction()

# A new game saves its slot: twice in a row, each time in a fresh folder that is gone afterwards.
foreach(round 1 2)
  play("new game, round ${round}" 0 ENV ${clean_env} ARGS run "${SCRIPTS}/new_game.vhs"
    ERR "saves go to a fresh folder, ${WORK}/tmp/vardenhall-[A-Za-z0-9]+, removed at the end")
endforeach()
expect_empty("${WORK}/tmp" "the temporary folder stayed")
expect_empty("${WORK}/home" "the player's folder was written")
play("the bot" 0 ENV ${clean_env} ARGS autoplay --hero zimo --until chapter:1 ERR "saves go to a fresh folder")
expect_empty("${WORK}/tmp" "the bot's temporary folder stayed")

# The variable and the option name the folder, which keeps the saves.
play("VARDENHALL_DATA_DIR" 0 ENV ${clean_env} VARDENHALL_DATA_DIR=${WORK}/by-env ARGS run "${SCRIPTS}/new_game.vhs"
  ERR "saves go to ${WORK}/by-env \\(VARDENHALL_DATA_DIR\\)")
play("--data-dir" 0 ENV ${clean_env} ARGS run "${SCRIPTS}/new_game.vhs" --data-dir "${WORK}/by-option"
  ERR "saves go to ${WORK}/by-option \\(--data-dir\\)")
foreach(folder by-env by-option)
  if(NOT EXISTS "${WORK}/${folder}/data/load/load.txt")
    message(FATAL_ERROR "no slot was kept in ${WORK}/${folder}")
  endif()
endforeach()

# Folders that cannot hold saves, refused before anything runs, for both kinds of run.
file(WRITE "${WORK}/a-file" "")
file(CREATE_LINK "${WORK}/nowhere" "${WORK}/dangling" SYMBOLIC)
file(CREATE_LINK "${WORK}/loop-b" "${WORK}/loop-a" SYMBOLIC)
file(CREATE_LINK "${WORK}/loop-a" "${WORK}/loop-b" SYMBOLIC)
foreach(case "a-file|it is not a folder" "a-file/inside|a part of its path is not a folder"
             "dangling|it is a symbolic link to nothing" "loop-a|it is a loop of symbolic links")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 folder)
  list(GET case 1 why)
  play("run --data-dir ${folder}" 2 ENV ${clean_env} ARGS run "${SCRIPTS}/boot.vhs" --data-dir "${WORK}/${folder}"
    ERR "the data folder ${WORK}/${folder} \\(--data-dir\\) cannot hold the saves: ${why}")
  play("autoplay with VARDENHALL_DATA_DIR=${folder}" 2 ENV ${clean_env} VARDENHALL_DATA_DIR=${WORK}/${folder}
    ARGS autoplay ERR "\\(VARDENHALL_DATA_DIR\\) cannot hold the saves: ${why}")
endforeach()

# A save that fails does not pass for done: the game goes on and the run ends with exit code 1.
file(MAKE_DIRECTORY "${WORK}/no-slots/data")
file(WRITE "${WORK}/no-slots/data/load" "a file where the slot folder belongs")
play("a failed save" 1 ENV ${clean_env} ARGS run "${SCRIPTS}/save_fails.vhs" --data-dir "${WORK}/no-slots"
  OUT "\"played on\"" ERR "\\[error\\] could not save to \"load.txt\".*save(s)? failed; the last: ")
