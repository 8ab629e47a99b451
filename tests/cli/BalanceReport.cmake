# The balance report on two short games: it plays them, keeps both summaries, writes the page with its
# plots and exits 0; with too few game minutes for the goal it still writes the page, names the games
# that did not get there and exits 1.
#   EXE     the vardenhall binary
#   SCRIPT  scripts/balance-report.sh
#   OUT     a scratch folder
file(REMOVE_RECURSE "${OUT}")
set(ENV{VARDENHALL} "${EXE}")
execute_process(COMMAND bash "${SCRIPT}" --heroes zimo --seeds 1-2 --until chapter:2 --jobs 2 --out "${OUT}/won"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the report of two won games exited ${code}:\n${out}${err}")
endif()
foreach(f games/h2_s1.json games/h2_s2.json index.html level.png chapter-time.png chapter-deaths.png currencies.png)
  if(NOT EXISTS "${OUT}/won/${f}")
    message(FATAL_ERROR "the report did not write ${f}:\n${out}${err}")
  endif()
endforeach()
file(READ "${OUT}/won/index.html" page)
if(NOT page MATCHES "played 2 games.*2 reached the goal.*<td>ZiMo</td><td>2</td><td>2</td>" OR page MATCHES "did not reach")
  message(FATAL_ERROR "the page does not tell two games reached:\n${page}")
endif()

execute_process(COMMAND bash "${SCRIPT}" --heroes 2 --seeds 3,4 --until chapter:3 --max-minutes 0.5 --out "${OUT}/lost"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${OUT}/lost/index.html" page)
if(NOT code EQUAL 1 OR NOT out MATCHES "not reached: ZiMo seed 3: out of time" OR NOT page MATCHES "did not reach")
  message(FATAL_ERROR "games out of time: exit ${code}, wanted 1 and both named:\n${out}${err}")
endif()

execute_process(COMMAND bash "${SCRIPT}" --heroes 4 --out "${OUT}/bad" RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "--heroes takes 1, 2, 3")
  message(FATAL_ERROR "a bad hero: exit ${code}, wanted 2:\n${err}")
endif()
