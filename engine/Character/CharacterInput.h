#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Scene/Component.h"

namespace Engine
{

/// The base of the bridge through which a `CharacterBrain` on the same object reads a player's named actions.
class CharacterInput : public Component
{
public:
    virtual bool GetBool(std::string_view action) = 0;
    virtual float GetFloat(std::string_view action) = 0;
    virtual Vec2 GetVector2(std::string_view action) = 0;
};

} // namespace Engine
