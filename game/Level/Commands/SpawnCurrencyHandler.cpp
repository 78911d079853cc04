/*
 * Answers a command by creating a coin or a gem and sending it in jumps from one object's position
 * to another's. Init must come first, since both the draw and the flight read the configuration it
 * stores. The pickup is not interactive until its flight completes.
 */
#include "game/Level/Commands/SpawnCurrencyHandler.h"

#include "engine/Core/Random.h"
#include "engine/Motion/Tweens.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Pickups/CollectableCurrency.h"
#include "game/Pickups/CollectableCurrencyModel.h"
#include "game/Pickups/PresentConfiguration.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

SpawnCurrencyHandler::SpawnCurrencyHandler(ICommandProcessor& commandProcessor, CollectableCurrencyFactory& factory,
                                           IConfigurationProvider& configurationProvider,
                                           CollectableCurrencyModel& model, Tweens& tweens, Random& random)
    : CommandHandler(commandProcessor),
      _collectableCurrencyFactory(factory),
      _configurationProvider(configurationProvider),
      _collectableCurrencyModel(model),
      _tweens(tweens),
      _random(random)
{
}

void SpawnCurrencyHandler::Init()
{
    _presentConfiguration = &_configurationProvider.Get<PresentConfiguration>();
}

bool SpawnCurrencyHandler::Handle(const SpawnCurrencyCommand& command)
{
    CollectableCurrency& pickup = Draw();
    pickup.SetInteractive(false);
    pickup.Init("PARKOUR_GIFT");
    pickup.GetObject().SetPosition(command.SpawnTransform.Position());

    const PresentConfiguration& flight = *_presentConfiguration;
    // Both positions are read during this call, so the command's objects need not outlive it, and
    // a target that moves later is not followed. The callback refers to the pickup itself, which
    // therefore has to exist when the tween completes.
    _tweens.Jump(
        pickup.GetObject(), command.TargetTransform.Position(), flight.JumpPower, flight.JumpCount,
        {.duration = flight.Duration, .ease = Ease::Linear, .onComplete = [&pickup] { pickup.SetInteractive(true); }});
    // Reports the launch; the pickup has yet to land.
    return true;
}

CollectableCurrency& SpawnCurrencyHandler::Draw() const
{
    // With a chance of 0.7, a value of 0.69 gives a coin and 0.7 a gem.
    if (_random.Value() < _presentConfiguration->CoinDropChance)
        return _collectableCurrencyFactory.Get(_collectableCurrencyModel.CoinPrefab, nullptr);
    CollectableCurrency& gem = _collectableCurrencyFactory.Get(_collectableCurrencyModel.GemPrefab, nullptr);
    // The prefab's mesh is replaced by a random one, so the prefab needs a MeshRenderer that this
    // search can find.
    gem.GetObject().GetInChildren<MeshRenderer>()->mesh = _random.Pick(_collectableCurrencyModel.GemMeshes);
    return gem;
}

} // namespace Tamberlo
