#pragma once
// A GL shader program built from the bodies of its two stages. The version line and precision
// that start every shader are written in one place (kShaderHeader), so the same bodies build for
// desktop OpenGL 3.3 and for OpenGL ES 3.0 / WebGL2 (the browser build switches the header). The
// bodies keep to what both have: no geometry shaders, no double precision.
#include <cstdint>
#include <string>

namespace vh::client {

#if defined(__EMSCRIPTEN__) || defined(VH_GLES)
inline constexpr const char* kShaderHeader = "#version 300 es\nprecision highp float;\n";
#else
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the reason (the stage and the driver's log) when it does not build.
    bool build(const char* name, const char* vertexBody, const char* fragmentBody, std::string& error);
    uint32_t id() const { return id_; }
    int uniform(const char* name) const;

private:
    uint32_t id_ = 0;
};

} // namespace vh::client
