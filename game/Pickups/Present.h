#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Container/Channel.h"
#include "engine/Scene/Linker.h"
#include "game/Parkour/ParkourEvents.h"
#include "game/props/PlayerTrigger.h"

namespace Korvane
{
class ICommandProcessor;
class IPoolLocator;
} // namespace Korvane

namespace Tamberlo
{

class PresentFactory;

/// A box that bursts when the player runs into it, and throws out a coin or a gem.
class Present final : public PlayerTrigger
{
public:
    void Construct(Korvane::IPoolLocator& poolLocator, PresentFactory& presentFactory,
                   Korvane::ICommandProcessor& commandProcessor, Engine::Channel<GiftCollectedEvent>& collected);
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("coinTransform", _coinTransform)
            .Required("openSound", _openSound)("isBigPresent", _isBigPresent);
    }

    void SpawnCurrency();

private:
    void OnActivate() override { _opened = false; }
    void OnPlayerEnter(Engine::Object& player) override;

    /// Where its content lands.
    Engine::Handle<Engine::Object> _coinTransform;
    Engine::Handle<Engine::AudioSource> _openSound;
    /// Part of a template, and so none of the factory's.
    bool _isBigPresent = false;

    Korvane::IPoolLocator* _poolLocator = nullptr;
    PresentFactory* _presentFactory = nullptr;
    Korvane::ICommandProcessor* _commandProcessor = nullptr;
    Engine::Channel<GiftCollectedEvent>* _collectedPublisher = nullptr;
    bool _opened = false;
};

} // namespace Tamberlo
