/*
 * Turns the operations "Accept" and "Decline" into one answer: either of them removes the form's
 * object and emits true or false to whoever subscribed to OnAnswered.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Operations.h"

namespace Services
{

class ConsentForm final : public Engine::Component
{
public:
    void Expose(Engine::Operations& operations) override
    {
        operations("Accept", &ConsentForm::Accept)("Decline", &ConsentForm::Decline);
    }

    /// True when the player accepts.
    Engine::Signal<bool> OnAnswered;

private:
    void Accept() { Dismiss(true); }
    void Decline() { Dismiss(false); }

    void Dismiss(bool accepted)
    {
        GetObject().Destroy();
        OnAnswered.Emit(accepted);
    }
};

} // namespace Services
