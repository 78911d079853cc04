/*
 * Tracks one finger in the container's local space and emits its movement once per update. Pointer
 * events only store positions; OnUpdate takes the difference and moves the starting point on, so
 * several drags within a frame add up to one report. Release clears the state and reports zero.
 */
#pragma once

#include "engine/Canvas/Controls/PointerTarget.h"
#include "engine/Canvas/Rect.h"
#include "engine/Scene/Event.h"
#include "engine/Scene/Linker.h"

namespace Korvane
{

/// Reports, in every frame, how far one finger has travelled on it since the last.
class UIVirtualTouchZone final : public Engine::PointerTarget
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("containerRect", _containerRect)("invertYOutputValue", _invertYOutputValue);
        fields("touchZoneOutputEvent", touchZoneOutputEvent);
    }

    Drags GetDrags() const override { return Drags::AtOnce; }

    void OnPointerDown(const Engine::Pointer& pointer) override
    {
        // A second finger is ignored, since jumping between two would read as a huge movement.
        if (_finger)
            return;
        _finger = pointer.id;
        // Both positions start at the touch, so the first difference is zero and not the distance
        // from an earlier place.
        _prevPointerPosition = _currentPointerPosition = _containerRect->ScreenToLocal(pointer.position);
    }

    void OnDrag(const Engine::Pointer& pointer) override
    {
        if (_finger == pointer.id)
            _currentPointerPosition = _containerRect->ScreenToLocal(pointer.position);
    }

    void OnPointerUp(const Engine::Pointer& pointer) override
    {
        if (_finger == pointer.id)
            Release();
    }

    /// Canvas units, with the vertical part halved.
    Engine::Event<Engine::Vec2> touchZoneOutputEvent;

private:
    void OnUpdate(float) override
    {
        // The exchange hands back the old position and stores the current one in its place, so
        // each stretch is counted once. A resting or absent finger gives zero.
        const Engine::Vec2 delta =
            _currentPointerPosition - std::exchange(_prevPointerPosition, _currentPointerPosition);
        // From {10, 10} to {16, 14} the difference is {6, 4}, which is sent as {6, 2}, or as {6,
        // -2} when inverted.
        touchZoneOutputEvent.Emit(delta * Engine::Vec2{1, _invertYOutputValue ? -0.5f : 0.5f});
    }

    void OnDeactivate() override { Release(); }

    void Release()
    {
        _finger.reset();
        // They are cleared together; clearing just one would show up as movement in the next
        // update.
        _prevPointerPosition = _currentPointerPosition = Engine::Vec2{0};
        // Sent at once, because after a deactivation no update can be relied on to bring the zero.
        touchZoneOutputEvent.Emit(Engine::Vec2{0});
    }

    Engine::Handle<Engine::Rect> _containerRect;
    bool _invertYOutputValue = false;

    std::optional<int> _finger;
    Engine::Vec2 _prevPointerPosition{0};
    Engine::Vec2 _currentPointerPosition{0};
};

} // namespace Korvane
