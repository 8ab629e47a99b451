# `cmake --install` as the README gives it: the programs, their assets and the licences land under the
# prefix, and the installed runner plays from the installed assets (a scene removed there is missed).
#   BUILD   the build folder
#   SOURCE  the repository
#   WORK    a scratch folder
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${WORK}/prefix"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${out}${err}")
endif()
set(assets "${WORK}/prefix/share/vardenhall/assets")
foreach(f bin/vardenhall share/vardenhall/assets/scenes/Welcome.json share/vardenhall/assets/resources.json
          share/doc/vardenhall/LICENSE share/doc/vardenhall/THIRD_PARTY.md)
  if(NOT EXISTS "${WORK}/prefix/${f}")
    message(FATAL_ERROR "cmake --install left out ${f}")
  endif()
endforeach()
file(READ "${WORK}/prefix/share/doc/vardenhall/THIRD_PARTY.md" third)
if(NOT third MATCHES "DejaVu fonts.*bitstream-vera.*Font Awesome.*OFL")
  message(FATAL_ERROR "the installed THIRD_PARTY.md lacks the fonts' licences")
endif()
if(EXISTS "${assets}/content")
  message(FATAL_ERROR "the content tables, compiled into the programs, were installed as files")
endif()

set(run ${CMAKE_COMMAND} -E env --unset=VARDENHALL_ASSETS_DIR --unset=VARDENHALL_DATA_DIR TMPDIR=${WORK}
  "${WORK}/prefix/bin/vardenhall" run "${SOURCE}/docs/examples/first_walk.vhs")
execute_process(COMMAND ${run} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "\"walked\"")
  message(FATAL_ERROR "the installed runner did not play the first walk (${code}):\n${out}${err}")
endif()
file(REMOVE "${assets}/scenes/Welcome.json")
execute_process(COMMAND ${run} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT err MATCHES "the title scene \"Welcome\" is not in the data")
  message(FATAL_ERROR "the installed runner did not read the installed assets:\n${out}${err}")
endif()
