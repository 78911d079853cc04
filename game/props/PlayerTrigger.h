#pragma once

#include "engine/Physics/Collider.h"
#include "engine/Physics/TriggerListener.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace Tamberlo
{

/// Passes on the overlaps of the `Trigger` on its object with the player alone. A component that also derives from
/// this hears of the player's entering, staying and leaving, and of no one else's.
class PlayerContacts : public Engine::TriggerListener
{
public:
    static constexpr std::string_view PlayerTag = "Player";

protected:
    virtual void OnPlayerEnter(Engine::Object& /*player*/) {}
    /// Once in every step of the overlap, its first included.
    virtual void OnPlayerStay(Engine::Object& /*player*/) {}
    virtual void OnPlayerExit(Engine::Object& /*player*/) {}

    ~PlayerContacts() = default;

private:
    void OnTriggerEnter(Engine::Collider& other) final
    {
        if (other.GetObject().Tag() == PlayerTag)
            OnPlayerEnter(other.GetObject());
    }
    void OnTriggerStay(Engine::Collider& other) final
    {
        if (other.GetObject().Tag() == PlayerTag)
            OnPlayerStay(other.GetObject());
    }
    void OnTriggerExit(Engine::Collider& other) final
    {
        if (other.GetObject().Tag() == PlayerTag)
            OnPlayerExit(other.GetObject());
    }
};

/// The base of a prop that answers to the player alone.
class PlayerTrigger : public Engine::Component, public PlayerContacts
{
};

} // namespace Tamberlo
