/*
 * Paints a frame's models, sky and splats onto an off-screen surface, then smooths that onto a
 * target. Surfaces are found again by kind and size, and the passes share the bounds that
 * `Measure` fills in first. Painting leaves its surface as the target, so the caller sets its own
 * target again before `Present`. `EndFrame` lets go of pictures and surfaces that have fallen out
 * of use.
 */
#include "engine/Render/Passes/Painter.h"

#include "engine/Core/Math.h"
#include "engine/Render/Cameras/CameraView.h"
#include "engine/Render/Environment.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{

/// Pixels high.
constexpr int LargestIcon = 256;

} // namespace

const RenderTarget& Painter::PaintWorld(DrawList& list, const CameraView& view, const Environment& environment,
                                        std::optional<Color> background, double time, glm::ivec2 size)
{
    Measure(list.models);
    const MeshPass::Setting setting{view, environment, time, &_shadows};
    const RenderTarget& surface = Surface(RenderTarget::Kind::ColorAndDepth, size);
    // The casters are drawn with the projection set here. `setting` points at the shadows, so it
    // sees the new aim although it was made earlier.
    _shadows.Aim(view, environment.lighting);
    gpu.SetTarget(_shadows.target);
    gpu.ClearDepth();
    _meshPass.DrawCasters(list.models, setting);

    Begin(surface, background.value_or(environment.sky.horizon));
    _meshPass.DrawOpaque(list.models, setting);
    // Transparent models blend with what is already there, so the sky has to come before them.
    if (!background)
        _skyPass.Draw(gpu, shaders, view, environment.sky, time);
    _meshPass.DrawTransparent(setting);
    _splatPass.Draw(gpu, shaders, view, list.splats);
    return surface;
}

const RenderTarget& Painter::PaintAlone(DrawList& list, const CameraView& view, Environment environment, double time,
                                        RenderTarget::Kind kind)
{
    // The environment is a copy, so these changes do not reach the caller.
    environment.fog.enabled = false;
    environment.lighting.sunRotation = view.pose.rotation * FromEuler({30, 28, 0});
    Measure(list.models);
    // An icon is too small to show the finest curves, which take long to build the first time.
    const MeshDetail detail = gpu.TargetSize().y <= LargestIcon ? MeshDetail::Normal : MeshDetail::Fine;
    const MeshPass::Setting setting{view, environment, time, nullptr, detail};

    const RenderTarget& surface = Surface(kind, gpu.TargetSize());
    Begin(surface, Color().WithAlpha(0));
    _meshPass.DrawOpaque(list.models, setting);
    _meshPass.DrawTransparent(setting);
    _splatPass.Draw(gpu, shaders, view, list.splats);
    return surface;
}

void Painter::Measure(std::span<Model> models)
{
    for (Model& model : models)
    {
        // A skinned set 2 metres high has a half height of 1, and so grows by 0.5 on every side.
        Bounds bounds = meshes.BoundsOf(model.meshes);
        // Limbs reach beyond the pose at rest.
        if (model.skeleton)
            bounds = {bounds.min - bounds.HalfSize().y / 2, bounds.max + bounds.HalfSize().y / 2};
        // Widened before it is transformed, so the margin scales with the model.
        model.bounds = bounds.Transformed(model.matrix);
    }
}

const RenderTarget& Painter::Surface(RenderTarget::Kind kind, glm::ivec2 size)
{
    // Two pictures of one size and kind share a surface, so the first must be presented before the
    // second is painted. A list keeps references to the other surfaces valid when one is added or
    // removed.
    auto surface =
        std::find_if(_surfaces.begin(), _surfaces.end(),
                     [&](const KnownSurface& known) { return known.target.Size() == size && known.kind == kind; });
    if (surface == _surfaces.end())
        surface = _surfaces.insert(surface, {RenderTarget(size, kind), kind});
    surface->idleFrames = 0;
    return surface->target;
}

void Painter::Begin(const RenderTarget& surface, Color background)
{
    gpu.SetTarget(surface);
    // Color is multiplied by alpha: red at half alpha clears to (0.5, 0, 0, 0.5), and alpha 0
    // clears every channel to 0.
    gpu.Clear(Vec4(background.r, background.g, background.b, 1) * background.a);
}

void Painter::Present(const RenderTarget& surface)
{
    if (!surface.HasTexture())
        gpu.Resolve(surface);
    else if (surface.Size() == gpu.TargetSize())
        _smoothPass.Draw(gpu, shaders, surface.GetTexture());
    else
    {
        // The stairs are as wide as the surface's pixels, so it is smoothed at its own size, and then blended up.
        const Gpu::Binding target = gpu.CurrentTarget();
        if (!_smoothed || _smoothed->Size() != surface.Size())
            _smoothed.emplace(surface.Size(), RenderTarget::Kind::ColorAndDepth);
        _smoothedUsed = true;
        // A surface 540 pixels high on a target of 1080 gives 2.
        const float spread = static_cast<float>(gpu.TargetSize().y) / static_cast<float>(surface.Size().y);
        gpu.SetTarget(*_smoothed);
        _smoothPass.Draw(gpu, shaders, surface.GetTexture(), spread);
        // `Show` compares sizes with the present target, so the caller's must be back before it is
        // called, or nothing would be stretched.
        gpu.SetTarget(target);
        Show(*_smoothed);
    }
}

void Painter::Show(const RenderTarget& picture)
{
    if (picture.Size() == gpu.TargetSize())
        gpu.Resolve(picture);
    else
        _smoothPass.Stretch(gpu, shaders, picture.GetTexture());
}

const RenderTarget& Painter::Keep(const RenderTarget& surface)
{
    if (!_kept || _kept->Size() != surface.Size())
        _kept.emplace(surface.Size(), RenderTarget::Kind::ColorAndDepth);
    gpu.SetTarget(*_kept);
    Present(surface);
    _keptShown = true;
    return *_kept;
}

const RenderTarget* Painter::Kept(glm::ivec2 size)
{
    // Asking for another size clears the mark as well, so the picture is then dropped at the end
    // of the frame.
    _keptShown = _kept && _kept->Size() == size;
    return _keptShown ? &*_kept : nullptr;
}

void Painter::EndFrame()
{
    meshes.EndFrame();
    // Reading the mark also resets it, so a picture must be asked for anew in each frame to stay.
    if (!std::exchange(_keptShown, false))
        _kept.reset();
    if (!std::exchange(_smoothedUsed, false))
        _smoothed.reset();
    // Surfaces are large, and a window being resized wants a new one every frame.
    for (KnownSurface& surface : _surfaces)
        ++surface.idleFrames;
    // A surface used in this frame stands at 1 by now and stays; a whole frame without use brings
    // it to 2.
    _surfaces.remove_if([](const KnownSurface& surface) { return surface.idleFrames > 1; });
}

} // namespace Engine
