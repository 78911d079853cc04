#pragma once

#include "engine/Physics/Collider.h"
#include "engine/Physics/TriggerListener.h"
#include "engine/Scene/Object.h"

namespace Tamberlo
{

/// The base of a prop that answers to the player alone, through the `Trigger` on its object.
class PlayerTrigger : public Engine::Component, public Engine::TriggerListener
{
public:
    static constexpr std::string_view PlayerTag = "Player";

protected:
    virtual void OnPlayerEnter(Engine::Object& player) = 0;

private:
    void OnTriggerEnter(Engine::Collider& other) final
    {
        if (other.GetObject().Tag() == PlayerTag)
            OnPlayerEnter(other.GetObject());
    }
};

} // namespace Tamberlo
