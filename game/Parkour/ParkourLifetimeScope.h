#pragma once

#include "framework/Scenes/SceneLifetimeScope.h"

namespace Tamberlo
{

/// Everything that lives only while the parkour scene is loaded.
class ParkourLifetimeScope final : public Korvane::SceneLifetimeScope
{
public:
    void Configure(Engine::ScopeBuilder& builder) override;
};

} // namespace Tamberlo
