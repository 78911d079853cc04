/*
 * Builds a pair of shaders without waiting for the outcome, and checks it on first use. The
 * constructor compiles, attaches and links; `Use` runs `Check` while the shaders are still held,
 * and `Check` drops them on success. `Set` writes to whichever program is in use, so `Use` must
 * come before it.
 */
#include "engine/Render/Gpu/Program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace Engine
{
namespace
{

// The version line must open the source, and fragment shaders have no default precision for floats
// or shadow samplers.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

/// The compiler's or the linker's message, or none when it succeeded.
std::string Failure(GLuint name, GLenum status, decltype(glGetShaderiv) getStatus, decltype(glGetShaderInfoLog) getLog)
{
    GLint succeeded = 0;
    getStatus(name, status, &succeeded);
    if (succeeded)
        return {};
    std::array<char, 2048> message{};
    getLog(name, message.size(), nullptr, message.data());
    return message.data();
}

GpuName Compile(GLenum stage, std::string_view source)
{
    GpuName shader(glCreateShader(stage), [](unsigned name) { glDeleteShader(name); });
    // Copied because a view need not end in a null, which the call below relies on when given no
    // lengths.
    const std::string text = std::string(Preamble).append(source);
    const char* characters = text.c_str();
    glShaderSource(shader.Get(), 1, &characters, nullptr);
    // The status is not asked here, since that could wait for the compiler; a failure shows up
    // later, through the link.
    glCompileShader(shader.Get());
    return shader;
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : _name(glCreateProgram(), [](unsigned name) { glDeleteProgram(name); }),
      _vertex(Compile(GL_VERTEX_SHADER, vertexSource)),
      _fragment(Compile(GL_FRAGMENT_SHADER, fragmentSource))
{
    glAttachShader(_name.Get(), _vertex.Get());
    glAttachShader(_name.Get(), _fragment.Get());
    glLinkProgram(_name.Get());
}

Program& Program::Use()
{
    // The held fragment shader doubles as the mark of an unchecked build. After a throw it is
    // still held, so the next use checks again.
    if (_fragment.Get() != 0)
        Check();
    glUseProgram(_name.Get());
    return *this;
}

void Program::Check()
{
    // Asking waits for the driver to be done, which a browser's is in another process: it is asked once, and of the
    // shaders only when the program failed.
    const std::string failure = Failure(_name.Get(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    if (!failure.empty())
    {
        // A shader that did not compile makes the link fail too, so its own message goes first;
        // the linker's is for shaders that compiled but do not fit together.
        for (const GpuName* shader : {&_vertex, &_fragment})
            if (const std::string message =
                    Failure(shader->Get(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
                !message.empty())
                throw std::runtime_error("A shader does not build: " + message);
        throw std::runtime_error("A shader does not build: " + failure);
    }
    // Assignment swaps the old name into the temporary, whose destructor releases it. The linked
    // program runs without its shaders.
    _vertex = {};
    _fragment = {};
}

Program& Program::Set(std::string_view uniform, int value)
{
    glUniform1i(Locate(uniform), value);
    return *this;
}

Program& Program::Set(std::string_view uniform, float value)
{
    glUniform1f(Locate(uniform), value);
    return *this;
}

Program& Program::Set(std::string_view uniform, Vec2 value)
{
    glUniform2f(Locate(uniform), value.x, value.y);
    return *this;
}

Program& Program::Set(std::string_view uniform, Vec3 value)
{
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
    return *this;
}

Program& Program::Set(std::string_view uniform, Vec4 value)
{
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
    return *this;
}

Program& Program::Set(std::string_view uniform, const Mat4& value)
{
    return Set(uniform, std::span(&value, 1));
}

Program& Program::Set(std::string_view uniform, std::span<const Mat4> values)
{
    // Passes the first float of contiguous, column-major matrices. The span must not be empty, as
    // its front is taken.
    glUniformMatrix4fv(Locate(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
    return *this;
}

int Program::Locate(std::string_view uniform)
{
    if (const auto known = _locations.find(uniform); known != _locations.end())
        return known->second;
    const std::string name(uniform);
    // A uniform that is not found is remembered as -1, which the setters ignore, so each name is
    // asked for once.
    return _locations[name] = glGetUniformLocation(_name.Get(), name.c_str());
}

} // namespace Engine
