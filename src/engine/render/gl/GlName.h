#pragma once

#include <GLES3/gl3.h>

namespace nv {

// Owns one OpenGL object, made and deleted by the given pair of functions.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &m_name); }
    ~GlName() { Delete(1, &m_name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return m_name; }

    // Takes an object made elsewhere, in a context that shares this one's, in place of its own.
    void Adopt(GLuint name) {
        Delete(1, &m_name);
        m_name = name;
    }

private:
    GLuint m_name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlName<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace nv
