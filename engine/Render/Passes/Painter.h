#pragma once

#include "engine/Render/DrawList.h"
#include "engine/Render/Gpu/Gpu.h"
#include "engine/Render/Passes/MeshPass.h"
#include "engine/Render/Passes/ShaderLibrary.h"
#include "engine/Render/Passes/ShadowMap.h"
#include "engine/Render/Passes/SkyPass.h"
#include "engine/Render/Passes/SmoothPass.h"
#include "engine/Render/Passes/SplatPass.h"

#include <list>
#include <optional>

namespace Engine
{

class Assets;

/// Holds everything that needs the graphics context, and runs the passes in their order.
class Painter
{
public:
    explicit Painter(const Assets& assets) : shaders(assets) {}

    /// Both leave the surface that they paint on as the target, and return it for `Present`. This one paints on a
    /// surface of that size. A `background` takes the place of the sky.
    const RenderTarget& PaintWorld(DrawList& list, const CameraView& view, const Environment& environment,
                                   std::optional<Color> background, double time, glm::ivec2 size);
    /// This one paints on a surface of the present target's size, lit from over the viewer's shoulder, with no shadows,
    /// fog or background, on a surface of that `kind`.
    const RenderTarget& PaintAlone(DrawList& list, const CameraView& view, Environment environment, double time,
                                   RenderTarget::Kind kind);

    /// Puts the picture of a surface from above onto the target, stretched over it if that is larger.
    void Present(const RenderTarget& surface);
    /// Puts a picture that has been presented once onto the target, stretched over it if that is larger.
    void Show(const RenderTarget& picture);
    /// Presents the surface on a target of its own, which is kept until a frame passes without a call to `Kept`.
    const RenderTarget& Keep(const RenderTarget& surface);
    /// The picture kept in the frame before, if it is of that size.
    const RenderTarget* Kept(glm::ivec2 size);
    bool HasKept(glm::ivec2 size) const { return _kept && _kept->Size() == size; }

    void EndFrame();

    Gpu gpu;
    ShaderLibrary shaders;
    MeshCache meshes;

private:
    struct KnownSurface
    {
        RenderTarget target;
        RenderTarget::Kind kind;
        int idleFrames = 0;
    };

    void Measure(std::span<Model> models);
    const RenderTarget& Surface(RenderTarget::Kind kind, glm::ivec2 size);
    void Begin(const RenderTarget& surface, Color background);

    MeshPass _meshPass{gpu, shaders, meshes};
    SkyPass _skyPass;
    SmoothPass _smoothPass;
    SplatPass _splatPass;
    ShadowMap _shadows;
    std::list<KnownSurface> _surfaces;
    std::optional<RenderTarget> _kept;
    /// A surface drawn smaller than its target is smoothed here at its own size before it is stretched.
    std::optional<RenderTarget> _smoothed;
    bool _smoothedUsed = false;
    bool _keptShown = false;
};

} // namespace Engine
