#pragma once

namespace Engine
{

class Collider;

/// A component that also derives from this hears of its object's trigger overlaps, on either side: the trigger's object
/// is told of the visitor's collider, and the visitor's object of the trigger. Visitors are characters and rigid
/// bodies. All calls come at the end of a fixed step: exits, then entries, then stays.
class TriggerListener
{
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Once in every step of an overlap, its first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when the other was switched off, but not when it was destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

} // namespace Engine
