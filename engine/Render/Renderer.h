#pragma once

#include "engine/Core/Signal.h"
#include "engine/Render/Cameras/CameraDirector.h"
#include "engine/Render/Cameras/ClearSight.h"
#include "engine/Render/DebugDraw.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/Environment.h"
#include "engine/Render/Gpu/RenderTarget.h"
#include "engine/Render/ModelFraming.h"
#include "engine/Render/Resolution.h"
#include "engine/Render/ShaderCollection.h"
#include "engine/Render/Stage.h"

#include <set>

namespace Engine
{

class Assets;
class Gpu;
class Painter;
class RenderTarget;
class Window;
struct Picture;

/// Draws the world through its cameras. With no window the cameras still move, but nothing is drawn or emitted.
class Renderer
{
public:
    Renderer(Assets& assets, const Time& time, const Window* window);
    ~Renderer();

    /// Light, sky and fog; may be changed at any time.
    Environment environment;
    DebugDraw debug;
    Stage stage;
    /// The size at which the world is drawn, before it is stretched over the window.
    Resolution resolution;
    /// Skips drawing while nobody is looking.
    bool suspended = false;
    /// Set from `FrameStarted` for a frame in which something drawn over the world hides all of the window: the base
    /// camera then paints nothing, and only its overlays and what follows them are drawn.
    bool worldHidden = false;
    /// Set likewise for a frame in which what is drawn over the world dims all of the window, so that little of the
    /// world shows through: the picture of it drawn in the first such frame then stands for it, and the world is not
    /// drawn again while it stays dimmed.
    bool worldStill = false;
    /// Set likewise: how many of the pictures that the frame shows it drew, and how many it left to later frames, as
    /// each takes long to draw.
    int picturesDrawn = 0;
    int picturesBehind = 0;
    /// While a loading screen is up: several frames are run for each that is drawn, so that work which is spread over
    /// frames does not wait for the display at every step: as many as fit in a tenth of a second.
    bool hurried = false;

    /// Before any camera draws: the time to upload and to call `DrawModel`.
    Signal<Gpu&> FrameStarted;
    /// After a base camera's transparent pass, with its depth still bound.
    Signal<Gpu&, const CameraView&> WorldDrawn;
    /// For each active overlay camera in the main camera's stack, on the window.
    Signal<Gpu&, const Camera&> OverlayDrawn;
    /// Last, on the window, whether or not there is a camera.
    Signal<Gpu&> FrameEnding;

    bool IsDrawing() const { return _painter != nullptr; }
    /// The base camera that has been active longest, if any.
    Camera* MainCamera() const;

    // The frame's steps, for the application.
    void UpdateCameras();
    void Draw();

    /// Builds up to `count` more of the collection's shaders.
    void WarmUp(const ShaderCollection& collection, std::size_t count);
    bool IsWarmedUp(const ShaderCollection& collection) const;

    /// Of the last frame.
    int DrawCalls() const { return _drawCalls; }

    // What follows needs `IsDrawing`, and changes the target: call it between frames or from `FrameStarted`.

    /// Draws the object and all below it by themselves: smooth-edged, premultiplied, on a transparent background. This
    /// is for a picture drawn anew every frame.
    void DrawModel(const Object& root, const ModelFraming& framing, RenderTarget& target);
    /// The same for a mesh, which must be an asset. This is for an icon, which is drawn once and kept: it takes
    /// several samples a pixel, which cost little so seldom and keep its small points whole.
    void DrawModel(const Mesh& mesh, const ModelFraming& framing, RenderTarget& target);

    /// What the camera sees of the world, at any size.
    Picture Capture(const Camera& camera, glm::ivec2 size);
    Picture Capture(const RenderTarget& target);
    /// The last frame. A window that is shown has lost it once it is swapped.
    Picture CaptureWindow();

private:
    void DrawWindow(glm::ivec2 size);
    /// Whether the world will be drawn anew in this frame.
    bool PaintsWorld(glm::ivec2 size);
    const RenderTarget& PaintWorld(const Camera& camera, glm::ivec2 size);
    void ShowWorld(const Camera& camera, glm::ivec2 size);
    void PaintAlone(const Pose& origin, const ModelFraming& framing, RenderTarget& target, RenderTarget::Kind surface);

    const Time& _time;
    const Window* _window;
    std::unique_ptr<Painter> _painter;
    CameraDirector _director;
    ClearSight _sight;
    DrawList _list;
    std::set<Shader> _warmedUp;
    int _drawCalls = 0;
};

} // namespace Engine
