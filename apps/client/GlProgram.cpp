/*
 * Compiles a vertex and a fragment body behind the shared header, links them and owns the
 * resulting program. A GL context must be current for building, for looking up uniforms and for
 * destruction. The program id is stored only after a successful link, so a failed build leaves it
 * as it was.
 */
#include "GlProgram.h"

#include "Gl.h"

#include <algorithm>
#include <vector>

namespace vh::client {

namespace {

GLuint compile(GLenum kind, const char* body, std::string& log) {
    GLuint s = glCreateShader(kind);
    // GL joins the two strings. The version line has to come first, so a body must not bring its
    // own.
    const char* sources[2] = {kShaderHeader, body};
    glShaderSource(s, 2, sources, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed character, so text.data() is a terminated string even when the
        // driver has no log.
        std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(s, length, nullptr, text.data());
        log = text.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* name, const char* vertexBody, const char* fragmentBody, std::string& error) {
    std::string log;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexBody, log);
    if (!vs) {
        error = std::string("the ") + name + " vertex shader did not compile: " + log;
        return false;
    }
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentBody, log);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string("the ") + name + " fragment shader did not compile: " + log;
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is only marked here and goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(p);
        error = std::string("the ") + name + " shaders did not link";
        return false;
    }
    id_ = p;
    return true;
}

int GlProgram::uniform(const char* name) const {
    // Gives -1 for a name the linked program does not use.
    return glGetUniformLocation(id_, name);
}

} // namespace vh::client
