#pragma once

#include "engine/Scene/Component.h"

namespace Engine
{

class Rect;

/// A component that lives on a canvas.
class Widget : public Component
{
public:
    /// Its object's rectangle. An object that was given none gets one that fills its parent.
    Rect& GetRect() const;
};

} // namespace Engine
