#pragma once
// The GL entry points the client draws with: OpenGL 3.3 core from the system's libGL on the desktop,
// OpenGL ES 3.0 (WebGL2) in the browser, where every call the renderers make exists as well.
#include <string>
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace vh::client {

// The first line of every shader and of ImGui's: GLSL 3.30 core, or GLSL ES 3.00 in the browser.
#if defined(__EMSCRIPTEN__)
inline constexpr const char* kGlslVersion = "#version 300 es";
#else
inline constexpr const char* kGlslVersion = "#version 330";
#endif

// A shader written for GLSL 3.30 core, its first line (the version) replaced by the one this GL
// reads; GLSL ES also wants a default float precision. The rest of the text is the same for both.
inline std::string glslSource(const char* source) {
    std::string text(source);
    const size_t eol = text.find('\n');
    std::string body = eol == std::string::npos ? std::string() : text.substr(eol + 1);
#if defined(__EMSCRIPTEN__)
    return std::string(kGlslVersion) + "\nprecision highp float;\n" + body;
#else
    return std::string(kGlslVersion) + " core\n" + body;
#endif
}

} // namespace vh::client
