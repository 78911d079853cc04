/*
 * Declares the handler that throws a random coin or gem for a SpawnCurrencyCommand, using services
 * handed to its constructor.
 */
#pragma once

#include "framework/Commands/CommandHandler.h"
#include "game/Level/Commands/SpawnCurrencyCommand.h"
#include "game/Level/Factories/LevelFactories.h"

namespace Engine
{
class Random;
class Tweens;
} // namespace Engine

namespace Korvane
{
class IConfigurationProvider;
}

namespace Tamberlo
{

class CollectableCurrencyModel;
struct PresentConfiguration;

// Holds its services by reference and owns none of them, so they must outlive it.
class SpawnCurrencyHandler final : public Korvane::CommandHandler<SpawnCurrencyCommand>
{
public:
    SpawnCurrencyHandler(Korvane::ICommandProcessor& commandProcessor, CollectableCurrencyFactory& factory,
                         Korvane::IConfigurationProvider& configurationProvider, CollectableCurrencyModel& model,
                         Engine::Tweens& tweens, Engine::Random& random);

    /// Before the first present is opened.
    void Init();
    // Reads `_presentConfiguration`, so Init has to have run. Returns true once the flight has
    // started, without waiting for the landing.
    bool Handle(const SpawnCurrencyCommand& command) override;

private:
    // Creates the pickup without a parent; Handle then puts it in place.
    CollectableCurrency& Draw() const;

    const CollectableCurrencyFactory& _collectableCurrencyFactory;
    const Korvane::IConfigurationProvider& _configurationProvider;
    const CollectableCurrencyModel& _collectableCurrencyModel;
    Engine::Tweens& _tweens;
    Engine::Random& _random;
    // Null until Init, and owned by the configuration provider's side, not here.
    const PresentConfiguration* _presentConfiguration = nullptr;
};

} // namespace Tamberlo
