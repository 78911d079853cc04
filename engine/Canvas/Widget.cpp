/*
 * Looks the rectangle up at each call, adding one when the object has none.
 */
#include "engine/Canvas/Widget.h"

#include "engine/Canvas/Rect.h"
#include "engine/Scene/Spawner.h"

namespace Engine
{

Rect& Widget::GetRect() const
{
    Rect* rect = GetObject().Get<Rect>();
    return rect ? *rect : GetSpawner().Add<Rect>(GetObject());
}

} // namespace Engine
