#pragma once

#include "engine/Canvas/Controls/Button.h"
#include "engine/Scene/Object.h"

namespace Korvane
{

/// A component that does one thing when the button on its object is clicked.
class ButtonAction : public Engine::Component
{
protected:
    // Not only while active: the same click may have closed the screen before this listener's turn.
    void OnCreate() override
    {
        Listen(GetObject().Require<Engine::Button>().onClick, [this] { OnClick(); });
    }

private:
    virtual void OnClick() = 0;
};

} // namespace Korvane
