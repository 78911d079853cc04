#pragma once

#include "engine/Physics/TriggerListener.h"
#include "engine/Scene/Component.h"

namespace Engine
{

class CharacterActor;

/// The base of a zone that acts on the characters inside the `Trigger` on its object.
class DetectorZone : public Component, public TriggerListener
{
protected:
    /// Once in every fixed step for each of them. What it does to the actor takes effect in the next step.
    virtual void OnCharacterStay(CharacterActor& actor) = 0;

private:
    void OnTriggerStay(Collider& other) final;
};

} // namespace Engine
