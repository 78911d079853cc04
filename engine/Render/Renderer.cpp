/*
 * Runs a frame in two steps: cameras are moved first, even without a window, then the window is
 * drawn. Drawing announces the frame's start, so that listeners can set the flags read afterwards,
 * then shows the world fresh, kept or not at all, and lets overlays draw on top. World and model
 * drawing share one draw list, which each empties before filling, so neither may start while the
 * other is using it.
 */
#include "engine/Render/Renderer.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Device/Picture.h"
#include "engine/Device/Window.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Cameras/VirtualCamera.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/Passes/Painter.h"
#include "engine/Scene/Object.h"

#include <algorithm>

namespace Engine
{
namespace
{

// Climbs from the object itself through its parents, so a root counts as within itself. With no
// roots it is false, hence gathering what is not within an empty list takes every drawable.
bool IsWithin(const Object& object, std::span<const Object* const> roots)
{
    for (const Object* link = &object; link && !roots.empty(); link = link->Parent())
        if (std::find(roots.begin(), roots.end(), link) != roots.end())
            return true;
    return false;
}

/// Fills the list with what is within the `roots`, or with all that is not.
void Gather(DrawList& list, const Stage& stage, std::span<const Object* const> roots, bool within, Quat cameraRotation)
{
    list.Clear();
    for (const Drawable* drawable : stage.drawables)
        if (IsWithin(drawable->GetObject(), roots) == within)
            drawable->AddTo(list, cameraRotation);
}

} // namespace

// Authored settings replace the defaults only where the assets have them. The painter is made only
// with a window, and `IsDrawing` rests on that.
Renderer::Renderer(Assets& assets, const Time& time, const Window* window) : _time(time), _window(window)
{
    if (const Asset<Environment> authored = assets.Find<Environment>(Environment::Path))
        environment = *authored;
    if (const Asset<ResolutionSettings> authored = assets.Find<ResolutionSettings>(ResolutionSettings::Path))
        resolution.settings = *authored;
    if (window)
        _painter = std::make_unique<Painter>(assets);
}

// Defined here, where `Painter` is a complete type, as the unique pointer needs to delete it.
Renderer::~Renderer() = default;

Camera* Renderer::MainCamera() const
{
    for (Camera* camera : stage.cameras)
        if (camera->renderType == CameraRenderType::Base)
            return camera;
    return nullptr;
}

void Renderer::UpdateCameras()
{
    Camera* camera = MainCamera();
    if (!camera)
        return;
    // The director goes first, since the sight is then worked out from the camera's position after
    // it. It needs a leader with both `follow` and `subject`, and is cleared otherwise.
    _director.Direct(*camera, stage.virtualCameras, _time);
    const VirtualCamera* leader = _director.Leader();
    if (leader && leader->follow && leader->subject)
        _sight.Update(stage, camera->GetObject().Position(), *leader->subject, leader->follow->Position(), _time.delta);
    else
        _sight.Clear(stage, _time.delta);
}

void Renderer::Draw()
{
    const glm::ivec2 size = _window ? _window->PixelSize() : glm::ivec2(0);
    if (!suspended && size.x > 0 && size.y > 0)
        DrawWindow(size);
    // Cleared even when nothing was drawn, or debug shapes would pile up while suspended.
    debug.Clear();
}

void Renderer::DrawWindow(glm::ivec2 size)
{
    Gpu& gpu = _painter->gpu;
    // Taken before `FrameStarted`, so that draws made by its listeners count too.
    const std::int64_t callsBefore = gpu.DrawCalls();
    FrameStarted.Emit(gpu);
    // Only a frame that draws the world tells how long the world takes, and a hurried one runs several frames.
    if (MainCamera() && !hurried && PaintsWorld(size))
        resolution.Observe(_time.realDelta, size);

    gpu.SetWindowTarget(size);
    if (const Camera* camera = MainCamera())
    {
        if (worldHidden)
            gpu.Clear(environment.sky.horizon.ToVec4());
        else
            ShowWorld(*camera, size);
        for (const Handle<Camera>& overlay : camera->Stack())
            if (overlay && overlay->IsActive())
                OverlayDrawn.Emit(gpu, *overlay);
    }
    else
        gpu.Clear(environment.sky.horizon.ToVec4());

    FrameEnding.Emit(gpu);
    _painter->EndFrame();
    _drawCalls = static_cast<int>(gpu.DrawCalls() - callsBefore);
}

// For a still world this is true while no picture is kept for the size, and false afterwards, so
// reused pictures do not count as quick frames.
bool Renderer::PaintsWorld(glm::ivec2 size)
{
    return !worldHidden && !(worldStill && _painter->HasKept(resolution.WorldSize(size)));
}

void Renderer::ShowWorld(const Camera& camera, glm::ivec2 size)
{
    Gpu& gpu = _painter->gpu;
    const glm::ivec2 worldSize = resolution.WorldSize(size);
    if (!worldStill)
    {
        const RenderTarget& world = PaintWorld(camera, worldSize);
        // Painting and the listeners of `WorldDrawn` may change the target, so the window is bound
        // again before presenting.
        gpu.SetWindowTarget(size);
        _painter->Present(world);
        return;
    }
    const RenderTarget* kept = _painter->Kept(worldSize);
    if (kept == nullptr)
        kept = &_painter->Keep(PaintWorld(camera, worldSize));
    gpu.SetWindowTarget(size);
    _painter->Show(*kept);
}

const RenderTarget& Renderer::PaintWorld(const Camera& camera, glm::ivec2 size)
{
    const CameraView view = camera.View(size);
    Gather(_list, stage, stage.offstage, false, view.pose.rotation);
    // Must follow the gathering, which clears the list, or the debug splats would be lost.
    debug.AddSplats(view, _list.splats);
    const RenderTarget& surface = _painter->PaintWorld(_list, view, environment, camera.background, _time.now, size);
    WorldDrawn.Emit(_painter->gpu, view);
    return surface;
}

void Renderer::WarmUp(const ShaderCollection& collection, std::size_t count)
{
    for (const Shader shader : collection.shaders)
    {
        // The count is tested first, so a shader beyond it is not marked: of three new shaders and
        // a count of two, the first call takes two and the next the third. Without a painter they
        // are marked but not built, so that waiting for `IsWarmedUp` still ends.
        if (count == 0 || !_warmedUp.insert(shader).second)
            continue;
        --count;
        if (_painter)
            _painter->shaders.Build(shader);
    }
}

bool Renderer::IsWarmedUp(const ShaderCollection& collection) const
{
    return std::all_of(collection.shaders.begin(), collection.shaders.end(),
                       [&](Shader shader) { return _warmedUp.contains(shader); });
}

void Renderer::DrawModel(const Object& root, const ModelFraming& framing, RenderTarget& target)
{
    Gather(_list, stage, std::array{&root}, true, framing.Rotation());
    PaintAlone({root.Position(), root.Rotation()}, framing, target, RenderTarget::Kind::ColorAndDepth);
}

void Renderer::DrawModel(const Mesh& mesh, const ModelFraming& framing, RenderTarget& target)
{
    const std::array meshes{&mesh};
    _list.Clear();
    _list.models.push_back({meshes});
    PaintAlone({}, framing, target, RenderTarget::Kind::Multisampled);
}

void Renderer::PaintAlone(const Pose& origin, const ModelFraming& framing, RenderTarget& target,
                          RenderTarget::Kind surface)
{
    // Takes out the origin's position and rotation but no scale: for an unturned origin at x = 5,
    // a model at x = 7 is measured at 2.
    const Mat4 toOrigin = glm::inverse(ToMatrix(origin.position, origin.rotation, Vec3(1)));
    Bounds bounds;
    for (const Model& model : _list.models)
        bounds.Include(_painter->meshes.BoundsOf(model.meshes).Transformed(toOrigin * model.matrix));

    _painter->gpu.SetTarget(target);
    const RenderTarget& painted =
        _painter->PaintAlone(_list, framing.View(origin, bounds, target.Size()), environment, _time.realNow, surface);
    _painter->gpu.SetTarget(target);
    _painter->Present(painted);
}

// Uses the same painting as a frame, so `WorldDrawn` is emitted here too, but overlays are left
// out.
Picture Renderer::Capture(const Camera& camera, glm::ivec2 size)
{
    const RenderTarget target(size);
    _painter->gpu.SetTarget(target);
    const RenderTarget& surface = PaintWorld(camera, size);
    _painter->gpu.SetTarget(target);
    _painter->Present(surface);
    return _painter->gpu.ReadPicture();
}

Picture Renderer::Capture(const RenderTarget& target)
{
    _painter->gpu.SetTarget(target);
    return _painter->gpu.ReadPicture();
}

Picture Renderer::CaptureWindow()
{
    _painter->gpu.SetWindowTarget(_window->PixelSize());
    return _painter->gpu.ReadPicture();
}

} // namespace Engine
