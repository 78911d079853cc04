#pragma once

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Object.h"

namespace Korvane::TransformUtils
{

/// At once, so that a layout filled again in the same frame never shows the old children beside the new.
inline void ClearChildrens(Engine::Object& parent)
{
    while (!parent.Children().empty())
        parent.Children().back()->DestroyNow();
}

inline void ClearChildrensAndTweens(Engine::Object& parent, Engine::Tweens& tweens)
{
    for (const Engine::Object* child : parent.Children())
        tweens.Stop(*child);
    ClearChildrens(parent);
}

} // namespace Korvane::TransformUtils
