# Makes the JavaScript file FILE runnable as a command: "#!/usr/bin/env node" first, executable.
file(READ "${FILE}" js)
if(NOT js MATCHES "^#!")
  file(WRITE "${FILE}" "#!/usr/bin/env node\n${js}")
endif()
file(CHMOD "${FILE}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
