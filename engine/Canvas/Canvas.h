#pragma once

#include "engine/Canvas/CanvasTree.h"
#include "engine/Canvas/Widget.h"
#include "engine/Core/EnumName.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class Camera;
class CanvasSystem;

/// The root of a tree of widgets, or a layer inside one. Disabling it hides all that is under it.
class Canvas final : public Widget
{
public:
    enum class Mode
    {
        /// On the screen: through its overlay camera while that is active, or above all cameras until it has one.
        /// Under another canvas it is a layer of that one, drawn in sibling order.
        Camera,
        /// On the screen above those, whatever it is under.
        Overlay,
        /// In the world at its object's pose, read looking along the object's forward axis. It takes no pointer.
        World
    };

    /// The canvas that lays out and draws this object, if any.
    static Canvas* RootOf(const Object& object);

    void Construct(CanvasSystem& system) { _system = &system; }
    void Describe(Fields& fields) override;

    Mode GetMode() const { return _mode; }
    bool StandsAlone() const { return _mode != Mode::Camera; }
    /// Among canvases of one mode, the higher is drawn above.
    int SortOrder() const { return _sortOrder; }
    const Camera* GetCamera() const { return _camera.Get(); }
    void SetCamera(Camera& camera);
    /// The whole of this size is on the screen, turned with it, and the canvas is longer on one side; only a screen too
    /// small for the settings' least points to a unit shows less.
    void SetReferenceResolution(Vec2 size);
    bool ReceivesPointer() const { return _receivesPointer; }
    void SetReceivesPointer(bool receives) { _receivesPointer = receives; }

    /// The rest is for root canvases.
    bool IsShown() const;
    /// Pixels in a canvas unit.
    float Scale() const;
    /// From the pixels of a canvas in the world to that world.
    Mat4 ToWorld() const;
    /// Of a canvas in the world `distance` metres from the eye, from 0 for hidden to 1: it fades out over the last
    /// share of its range, and in over as much beyond its near range, within which it would stand in front of what
    /// the camera follows.
    float Visibility(float distance) const;

    void Invalidate() { _arranged = false; }
    /// Does nothing when nothing has changed. The tree is good until an object under the canvas changes.
    const CanvasTree& LayOut();

private:
    /// Which variants of its widgets are in force on the screen.
    Form CurrentForm() const;
    void OnActivate() override;
    void OnDeactivate() override;

    CanvasSystem* _system = nullptr;
    Mode _mode = Mode::Camera;
    int _sortOrder = 0;
    Handle<Camera> _camera;
    Vec2 _referenceResolution{1920, 1080};
    bool _receivesPointer = true;
    float _unitsPerMetre = 100;
    /// Metres. 0 shows it however near.
    float _nearRange = 0;
    float _range = 60;

    CanvasTree _tree;
    std::optional<std::uint32_t> _gatheredVersion;
    Screen _screen;
    bool _arranged = false;
};

constexpr auto EnumNames(Canvas::Mode)
{
    using Mode = Canvas::Mode;
    return std::to_array<EnumName<Mode>>(
        {{Mode::Camera, "camera"}, {Mode::Overlay, "overlay"}, {Mode::World, "world"}});
}

} // namespace Engine
