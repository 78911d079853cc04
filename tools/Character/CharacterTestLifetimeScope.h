#pragma once

#include "framework/Player/BasePlayerFactory.h"
#include "framework/Scenes/SceneLifetimeScope.h"
#include "tools/Character/CharacterTestLoader.h"

namespace Tamberlo
{
/// The scope of a scene that holds the plain player and nothing of the run.
class CharacterTestLifetimeScope final : public Korvane::SceneLifetimeScope
{
public:
    void Configure(Engine::ScopeBuilder& builder) override
    {
        SceneLifetimeScope::Configure(builder);
        builder.Scoped<Korvane::BasePlayerFactory>();
        builder.Singleton<CharacterTestLoader, Korvane::ISceneEntryPoint>();
    }
};

} // namespace Tamberlo
