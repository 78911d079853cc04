#pragma once

#include "engine/Canvas/Drawing/CanvasAtlas.h"
#include "engine/Canvas/Drawing/CanvasBatch.h"
#include "engine/Canvas/Drawing/CanvasPainter.h"

namespace Engine
{

class Canvas;
class CanvasSystem;
struct CameraView;

/// Draws the canvases: all those in the world with one draw call, and all those on the screen with another, plus two
/// for each model that a screen shows.
class CanvasRenderer
{
public:
    CanvasRenderer(const Assets& assets, Gpu& gpu, CanvasSystem& canvases);

    /// Builds the frame's quads. It draws into textures of its own, so it comes before the frame's other drawing.
    void Prepare(const CameraView* view);
    void DrawWorld(const CameraView& view);
    void DrawScreen();

private:
    void Build(const CameraView* view);
    void BuildWorld(const CameraView& view);

    CanvasSystem& _canvases;
    CanvasAtlas _atlas;
    CanvasBatch _batch{_atlas};
    CanvasPainter _painter;
    /// The batch's runs before this one are the world's.
    std::size_t _firstScreenRun = 0;
    std::vector<std::pair<float, Canvas*>> _byDistance;
};

} // namespace Engine
