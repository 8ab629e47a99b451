# Runs the runner once and checks its exit code and output.
#   EXE       the vardenhall binary
#   ARGS      its arguments, separated by "|"
#   CODE      the exit code wanted
#   STDOUT    optional file whose content standard output must equal
#   MATCH     optional regular expression standard output must match
#   STDERR    optional regular expression standard error must match
#   STDIN     optional file fed to standard input
#   CLEAN     optional folder removed before the run (a data folder that must start empty)
#   FILE      optional file that must exist after the run and must not match FILE_NOT_MATCH
string(REPLACE "|" ";" args "${ARGS}")
if(DEFINED CLEAN)
  file(REMOVE_RECURSE "${CLEAN}")
endif()
set(input)
if(DEFINED STDIN)
  set(input INPUT_FILE "${STDIN}")
endif()
execute_process(COMMAND "${EXE}" ${args} ${input}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "\n--- stdout ---\n${out}--- stderr ---\n${err}")
if(NOT code STREQUAL "${CODE}")
  message(FATAL_ERROR "exit code ${code}, wanted ${CODE}${report}")
endif()
if(DEFINED STDOUT)
  file(READ "${STDOUT}" wanted)
  if(NOT out STREQUAL wanted)
    message(FATAL_ERROR "standard output differs from ${STDOUT}:\n--- wanted ---\n${wanted}${report}")
  endif()
endif()
if(DEFINED MATCH AND NOT out MATCHES "${MATCH}")
  message(FATAL_ERROR "standard output does not match \"${MATCH}\"${report}")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "standard error does not match \"${STDERR}\"${report}")
endif()
if(DEFINED FILE)
  if(NOT EXISTS "${FILE}")
    message(FATAL_ERROR "${FILE} was not written${report}")
  endif()
  file(READ "${FILE}" content)
  if(content MATCHES "${FILE_NOT_MATCH}")
    message(FATAL_ERROR "${FILE} matches \"${FILE_NOT_MATCH}\":\n${content}")
  endif()
endif()
