#pragma once

#include "engine/Scene/Spawner.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

/// Each scope has its own, which injects screens with that scope's services.
class IUIScreenFactory
{
public:
    virtual ~IUIScreenFactory() = default;

    virtual UIScreen& Get(const Engine::Asset<Engine::Template>& source) = 0;
};

class UIScreenFactory final : public IUIScreenFactory
{
public:
    explicit UIScreenFactory(const Engine::Spawner& spawner) : _spawner(spawner) {}

    UIScreen& Get(const Engine::Asset<Engine::Template>& source) override { return _spawner.Spawn<UIScreen>(source); }

private:
    Engine::Spawner _spawner;
};

} // namespace Korvane
