#pragma once

#include "engine/Core/MathTypes.h"

namespace Engine
{

/// What a character is asked to do in one step.
struct CharacterActions
{
    /// Right and forward, in the state controller's movement reference. Anything longer than 1 counts as 1.
    Vec2 movement{0};
    /// A jump is asked for in this very step.
    bool jump = false;
    /// The jump button is up, which cuts a rising jump short. An AI leaves this unset, and always jumps in full.
    bool jumpReleased = false;
};

} // namespace Engine
