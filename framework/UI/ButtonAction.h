#pragma once

#include "engine/Scene/Component.h"

namespace Korvane
{

/// A component that does one thing when the button on its object is clicked.
class ButtonAction : public Engine::Component
{
protected:
    void OnCreate() override;

private:
    virtual void OnClick() = 0;
};

} // namespace Korvane
