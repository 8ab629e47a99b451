#pragma once
// The GL entry points the client draws with: OpenGL 3.3 core from the system's libGL on the desktop,
// OpenGL ES 3.0 (WebGL2) in the browser, where every call the renderers make exists as well.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace vh::client {

// The version line ImGui's shaders start with: GLSL 3.30, or GLSL ES 3.00 in the browser (our own
// shaders take theirs from GlProgram.h).
#if defined(__EMSCRIPTEN__)
inline constexpr const char* kGlslVersion = "#version 300 es";
#else
inline constexpr const char* kGlslVersion = "#version 330";
#endif

} // namespace vh::client
