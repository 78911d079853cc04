#pragma once

#include "engine/Render/Gpu/Program.h"
#include "engine/Render/ShaderCollection.h"

namespace Engine
{

class Assets;

/// The renderer's programs, each built from the sources in `Shaders/` when it is first used.
class ShaderLibrary
{
public:
    explicit ShaderLibrary(const Assets& assets) : _assets(assets) {}

    /// Starts building the program unless it has been; the driver may go on with that while the caller does not use it.
    Program& Build(Shader shader);
    Program& Use(Shader shader);

private:
    const Assets& _assets;
    std::map<Shader, Program> _programs;
};

} // namespace Engine
