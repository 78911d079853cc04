#pragma once

#include "engine/Device/Device.h"
#include "engine/Scene/Component.h"

namespace Korvane
{

class ApplicationPauseHandler final : public Engine::Component
{
public:
    void Construct(Engine::Device& device)
    {
        Listen(device.OnPaused(), [this](bool paused) { OnApplicationPaused.Emit(paused); });
    }

    /// True when the application goes to the background or quits, false when it comes back.
    Engine::Signal<bool> OnApplicationPaused;
};

} // namespace Korvane
