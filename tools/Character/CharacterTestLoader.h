#pragma once

#include "framework/Scenes/SceneEntryPoint.h"

namespace Tamberlo
{
/// Puts the plain player at the scene's "Spawn Point", to try the movement on whatever stands around it.
class CharacterTestLoader final : public Korvane::SceneEntryPoint
{
public:
    explicit CharacterTestLoader(Engine::Scope& scope) : SceneEntryPoint(scope), _scope(scope) {}

private:
    Engine::Routine OnSceneLoaded() override;

    Engine::Scope& _scope;
};

} // namespace Tamberlo
