#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

namespace nv {

struct Shader;

// One compiled variant of a shader. Setting a uniform that it does not have does nothing.
class GpuProgram {
public:
    // What a draw needs on top of the shader's own switches.
    struct Variant {
        bool skinned = false;
        bool clipped = false;
        bool fog = false;

        auto operator<=>(const Variant&) const = default;
    };

    // Throws with the compiler's message.
    GpuProgram(const Shader& shader, Variant variant);
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;

    void Use() const { glUseProgram(m_program); }

    // The names of its textures, by texture unit.
    const std::vector<std::string>& Samplers() const { return m_samplers; }
    // The names of its single floats.
    const std::vector<std::string>& Floats() const { return m_floats; }

    void Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }
    void Set(std::string_view name, Vec2 value) const { glUniform2fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, Vec3 value) const { Set(name, std::span<const Vec3>(&value, 1)); }
    void Set(std::string_view name, Vec4 value) const { Set(name, std::span<const Vec4>(&value, 1)); }
    void Set(std::string_view name, const Mat4& value) const { Set(name, std::span<const Mat4>(&value, 1)); }
    void Set(std::string_view name, std::span<const Vec3> values) const {
        glUniform3fv(Location(name), values.size(), &values[0].x);
    }
    void Set(std::string_view name, std::span<const Vec4> values) const {
        glUniform4fv(Location(name), values.size(), &values[0].x);
    }
    void Set(std::string_view name, std::span<const Mat4> values) const {
        glUniformMatrix4fv(Location(name), values.size(), GL_FALSE, &values[0][0].x);
    }

private:
    void ListUniforms();
    GLint Location(std::string_view name) const;

    GLuint m_program;
    std::map<std::string, GLint, std::less<>> m_locations;
    std::vector<std::string> m_samplers;
    std::vector<std::string> m_floats;
};

}  // namespace nv
