#pragma once

#include "engine/Canvas/Controls/PointerTarget.h"
#include "engine/Device/PointerEvent.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class CanvasSystem;

/// Turns the device's pointer events into the presses, clicks and drags of the targets beneath them.
class PointerRouter
{
public:
    explicit PointerRouter(CanvasSystem& canvases) : _canvases(canvases) {}

    void Route(const PointerEvent& event);
    void RouteWheel(Vec2 position, Vec2 notches);

    /// The object whose targets a press at this point of the screen goes to, if any.
    Object* TargetAt(Vec2 position) const;

private:
    struct Press
    {
        Pointer pointer;
        /// Pixels.
        float dragThreshold = 0;
        Handle<Object> pressed;
        Handle<PointerTarget> dragged;
    };

    using Callback = void (PointerTarget::*)(const Pointer&);

    void Begin(const PointerEvent& event);
    void Move(Press& press);
    void End(const Press& press, bool mayClick);

    static PointerTarget* FindDragTarget(const Press& press);
    static void Call(Handle<PointerTarget> target, Callback callback, const Pointer& pointer);
    static void CallAll(Handle<Object> object, Callback callback, const Pointer& pointer);

    CanvasSystem& _canvases;
    std::vector<Press> _presses;
};

} // namespace Engine
