#pragma once

#include "engine/Scene/Operations.h"
#include "game/Level/LevelCheckpoint.h"

namespace Tamberlo
{

class ShopStand;

/// The finish of one part, and then the hub from which the next begins.
class BigCheckpoint final : public LevelCheckpoint
{
public:
    void Construct(Korvane::ICommandProcessor& commandProcessor, Engine::Channel<PlayerFinishedEvent>& finished,
                   Engine::Channel<CheckpointActivatedEvent>& activated, Korvane::IPoolLocator& poolLocator,
                   PresentFactory& presentFactory, Engine::Random& random,
                   Engine::Channel<ReturnOnHubEvent>& returnOnHub,
                   Engine::Channel<DeleteCollectableCurrencyEvent>& deleteCoins);
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override { operations("ReturnOnHub", &BigCheckpoint::ReturnOnHub); }

    void ShowHub() { Show(false); }
    void ShowFinal() { Show(true); }
    /// Turns a finish that has been reached into the hub of a new part. Does nothing at any other time.
    void ReturnOnHub();

private:
    void OnCreate() override;
    void Show(bool final);

    std::vector<Engine::Handle<ShopStand>> _stands;
    Engine::Handle<Engine::Object> _hubVisual;
    Engine::Handle<Engine::Object> _finalVisual;
    Engine::Handle<Engine::Object> _hubTeleportPoint;
    Engine::Handle<Engine::Object> _finalTeleportPoint;

    Engine::Channel<ReturnOnHubEvent>* _returnOnHubPublisher = nullptr;
    Engine::Channel<DeleteCollectableCurrencyEvent>* _deleteCoinsPublisher = nullptr;
};

} // namespace Tamberlo
