# The browser build (emcmake, emscripten's toolchain): the libraries come from scripts/web.sh, which
# builds Bullet, SDL2 and Dear ImGui from Debian's source packages into its cache and passes their
# folders here, with a folder of links to Debian's header-only libraries. Every target compiles and
# links with native WebAssembly exceptions.
foreach(var VH_WEB_BULLET VH_WEB_SDL2 VH_WEB_IMGUI VH_WEB_INCLUDE)
  if(NOT ${var} OR NOT EXISTS "${${var}}")
    message(FATAL_ERROR "${var} is not set or missing: configure the browser build with scripts/web.sh build")
  endif()
endforeach()

# emscripten's tools run with the environment web.sh gives them (its node modules, a private copy of
# its library cache), kept here so that `cmake --build build/wasm` works on its own too.
set(VH_WEB_ENV "" CACHE STRING "Environment of emscripten's tools, NAME=VALUE;...")
set(CMAKE_C_COMPILER_LAUNCHER env ${VH_WEB_ENV} ${CCACHE_PROGRAM})
set(CMAKE_CXX_COMPILER_LAUNCHER env ${VH_WEB_ENV} ${CCACHE_PROGRAM})
set(CMAKE_CXX_LINKER_LAUNCHER env ${VH_WEB_ENV})

add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

function(vh_web_interface name)
  cmake_parse_arguments(A "" "" "INCLUDE;DEFINE;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${A_INCLUDE}"
    INTERFACE_COMPILE_DEFINITIONS "${A_DEFINE}"
    INTERFACE_LINK_LIBRARIES "${A_LIBS}")
endfunction()

vh_web_interface(glm::glm INCLUDE ${VH_WEB_INCLUDE})
vh_web_interface(nlohmann_json::nlohmann_json INCLUDE ${VH_WEB_INCLUDE})
vh_web_interface(CLI11::CLI11 INCLUDE ${VH_WEB_INCLUDE})
# fmt compiles into each user; the browser build has no shared library of it.
vh_web_interface(fmt::fmt INCLUDE ${VH_WEB_INCLUDE} DEFINE FMT_HEADER_ONLY)
vh_web_interface(PkgConfig::BULLET INCLUDE ${VH_WEB_BULLET}/include/bullet
  LIBS "${VH_WEB_BULLET}/lib/libBulletCollision.a;${VH_WEB_BULLET}/lib/libLinearMath.a")
vh_web_interface(PkgConfig::SDL2 INCLUDE ${VH_WEB_SDL2}/include/SDL2 LIBS ${VH_WEB_SDL2}/lib/libSDL2.a)
vh_web_interface(PkgConfig::IMGUI INCLUDE ${VH_WEB_IMGUI}/include LIBS ${VH_WEB_IMGUI}/lib/libimgui.a)

# Where the served files go: the page with the client, and runner/ with the runner for node.
set(VH_WEB_OUT "${CMAKE_BINARY_DIR}/../web" CACHE PATH "Folder of the page and the node runner")

# A node program that runs as a command: a first line naming node, and the executable bit.
function(vh_web_node_command target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFILE=$<TARGET_FILE:${target}> -P ${PROJECT_SOURCE_DIR}/cmake/NodeCommand.cmake
    VERBATIM)
endfunction()
