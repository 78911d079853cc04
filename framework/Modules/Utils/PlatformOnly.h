#pragma once

#include "engine/Scene/Component.h"
#include "framework/Environment/IEnvironmentService.h"

namespace Korvane
{

/// Removes its object from the platforms that it is not meant for.
template <bool Mobile>
class PlatformOnly final : public Engine::Component
{
public:
    void Construct(IEnvironmentService& environmentService) { _environmentService = &environmentService; }

private:
    void OnCreate() override
    {
        if (_environmentService->IsMobile() == Mobile)
            return;
        GetObject().SetActive(false);
        GetObject().Destroy();
    }

    IEnvironmentService* _environmentService = nullptr;
};

using MobileOnly = PlatformOnly<true>;
using PCOnly = PlatformOnly<false>;

} // namespace Korvane
