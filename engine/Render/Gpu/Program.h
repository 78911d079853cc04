#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Render/Gpu/GpuName.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Engine
{

/// A linked pair of shaders. Sources are GLSL ES 3.00 less the version and precision lines.
class Program
{
public:
    /// Starts building it, which the driver may go on with while the caller does other work.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    /// Makes this the program that `Set` and the next draws go to. The first use waits for it to be built, and throws
    /// `std::runtime_error` with the compiler's message when it cannot be.
    Program& Use();

    /// A uniform that the shaders lack is ignored. A sampler is set to the number of its texture unit.
    Program& Set(std::string_view uniform, int value);
    Program& Set(std::string_view uniform, float value);
    Program& Set(std::string_view uniform, Vec2 value);
    Program& Set(std::string_view uniform, Vec3 value);
    Program& Set(std::string_view uniform, Vec4 value);
    Program& Set(std::string_view uniform, const Mat4& value);
    Program& Set(std::string_view uniform, std::span<const Mat4> values);

private:
    void Check();
    int Locate(std::string_view uniform);

    GpuName _name;
    /// Until the program is known to be built, for the compiler's message.
    GpuName _vertex;
    GpuName _fragment;
    std::map<std::string, int, std::less<>> _locations;
};

} // namespace Engine
