/*
 * Builds a GL program from one shared vertex stage and the shader's own fragment stage, both
 * compiled behind the same preamble of defines. Construction compiles, links and then lists the
 * active uniforms, and throws with GL's log if compiling or linking fails. The listing gives each
 * 2D sampler a fixed texture unit and records the locations that the setters look up by name.
 */
#include "engine/render/gl/GpuProgram.h"

#include <array>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/io/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/View.h"

namespace nv {
namespace {

using Message = std::array<char, 1024>;

constexpr const char* kVertexStage = "shaders/surface.vert";
const Assets::Needed kStages({kVertexStage}, "the vertex stage of every shader");

// The version line has to come first in the source, so the stage files cannot carry one of their
// own. The shader's defines are split at whitespace: "A B" becomes two #define lines.
std::string Preamble(const Shader& shader, GpuProgram::Variant variant) {
    std::string text = fmt::format(
        "#version 300 es\nprecision highp float;\n#define MAX_JOINTS {}\n#define MAX_POINT_LIGHTS {}\n",
        Mesh::kMaxJoints, LightSet::kMaxPoints);
    std::istringstream defines(shader.defines);
    for (std::string define; defines >> define;) text += fmt::format("#define {}\n", define);
    if (shader.blend == Shader::Blend::Opaque) text += "#define OPAQUE\n";
    if (variant.skinned) text += "#define SKINNED\n";
    if (variant.clipped) text += "#define CLIPPED\n";
    if (variant.fog) text += "#define FOG\n";
    // Messages then count lines from the top of the stage file, not from the preamble.
    return text + "#line 1\n";
}

void AttachStage(GLuint program, GLenum kind, const std::string& preamble, const std::string& path) {
    const std::string source = preamble + Assets::Read(path).value_or("");
    const char* text = source.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);  // it lives on with the program

    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    Message message{};
    glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("{}: {}", path, message.data()));
}

}  // namespace

GpuProgram::GpuProgram(const Shader& shader, Variant variant) : m_program(glCreateProgram()) {
    const std::string preamble = Preamble(shader, variant);
    AttachStage(m_program, GL_VERTEX_SHADER, preamble, kVertexStage);
    AttachStage(m_program, GL_FRAGMENT_SHADER, preamble, fmt::format("shaders/{}.frag", shader.program));
    glLinkProgram(m_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(m_program, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("shader \"{}\": {}", shader.name, message.data()));
    }
    ListUniforms();
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(m_program);
}

void GpuProgram::ListUniforms() {
    // glUniform1i below acts on the program in use, so this one must be current.
    Use();
    GLint count = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Message fullName{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, i, fullName.size(), nullptr, &size, &type, fullName.data());
        std::string name = fullName.data();
        // GL names an array by its first element: "lights[0]" is kept as "lights", so that Set
        // finds it under the bare name.
        name = name.substr(0, name.find('['));

        const GLint location = glGetUniformLocation(m_program, fullName.data());
        m_locations[name] = location;
        if (type == GL_FLOAT) m_floats.push_back(name);
        if (type == GL_SAMPLER_2D) {
            // The unit is the count so far: the first sampler reads unit 0, and a name's index in
            // m_samplers equals its unit.
            glUniform1i(location, m_samplers.size());
            m_samplers.push_back(name);
        }
    }
}

GLint GpuProgram::Location(std::string_view name) const {
    const auto found = m_locations.find(name);
    // GL silently ignores location -1, which is what makes setting an absent uniform a no-op.
    return found != m_locations.end() ? found->second : -1;
}

}  // namespace nv
