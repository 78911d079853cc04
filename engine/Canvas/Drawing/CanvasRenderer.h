#pragma once

#include "engine/Canvas/Drawing/CanvasAtlas.h"
#include "engine/Canvas/Drawing/CanvasBatch.h"
#include "engine/Canvas/Drawing/CanvasPainter.h"
#include "engine/Core/Signal.h"

namespace Engine
{

class Camera;
class Canvas;
class CanvasSystem;
class Renderer;

/// Adds the canvases to the renderer's frames: one draw call for all those in the world and one for each on the
/// screen, plus two for each model or large panel. It needs a renderer that draws.
class CanvasRenderer
{
public:
    CanvasRenderer(const Assets& assets, Renderer& renderer, CanvasSystem& canvases);

private:
    /// The runs of one canvas on the screen.
    struct Sheet
    {
        const Camera* camera = nullptr;
        std::size_t firstRun = 0;
        std::size_t runs = 0;
    };

    void Prepare();
    void WarmUpLetters();
    void Build();
    void BuildWorld(const Camera& camera);
    /// From 1 for a canvas in the world that is clear of the rectangles that hide such canvases, to 0.
    float Unhidden(const Canvas& canvas, const Mat4& toClip) const;
    void DrawSheets(Gpu& gpu, const Camera* camera);

    Renderer& _renderer;
    CanvasSystem& _canvases;
    CanvasAtlas _atlas;
    CanvasBatch _batch{_atlas};
    CanvasPainter _painter;
    /// The batch begins with the runs of the world.
    std::size_t _worldRuns = 0;
    std::vector<Sheet> _sheets;
    std::vector<std::pair<float, Canvas*>> _byDistance;
    /// On the screen.
    std::vector<Area> _worldHiders;
    std::size_t _warmLetters = 0;
    Subscriptions _hooks;
};

} // namespace Engine
