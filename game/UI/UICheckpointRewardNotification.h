/*
 * Builds the reward text once, when the component is created, and from then on only switches the
 * visual on and off by a countdown. The event callback just raises a flag, which the next fixed
 * step turns into time. Construct has to run before OnCreate, which dereferences both pointers
 * that it stores.
 */
#pragma once

#include "engine/Container/Channel.h"
#include "engine/Scene/Handle.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Parkour/ParkourEvents.h"

namespace Engine
{
class Text;
}

namespace Tamberlo
{

/// Shows for a moment what a checkpoint has paid.
class UICheckpointRewardNotification final : public Engine::Component
{
public:
    void Construct(Korvane::IConfigurationProvider& configurationProvider,
                   Engine::Channel<CheckpointActivatedEvent>& activated)
    {
        _configurationProvider = &configurationProvider;
        _checkpointSubscriber = &activated;
    }

    void Describe(Engine::Fields& fields) override
    {
        fields.Required("visual", _visual).Required("currencyMesh", _currencyMesh);
    }

private:
    static constexpr float SecondsPerReward = 2;

    void OnCreate() override
    {
        _visual->SetActive(false);
        std::string text;
        // The space at the end of each piece parts it from the next reward; with no rewards the
        // text stays empty.
        for (const auto& reward : _configurationProvider->Get<ParkourConfiguration>().checkpointActivatedRewards)
            text += fmt::format("+{0} <sprite name=\"{1}\"> ", reward->amount, reward->currencyId);
        _currencyMesh->SetText(text);
        Listen(*_checkpointSubscriber, [this] { _rewardGived = true; });
    }

    void OnFixedStep(float seconds) override
    {
        // Time is added, not reset: an activation with 0.5 seconds left makes 2.5. Several
        // activations within one step raise the same flag and add 2 seconds once.
        if (std::exchange(_rewardGived, false))
            _timer += SecondsPerReward;
        // Stopping at zero keeps idle steps from building up a debt that would shorten the next
        // showing.
        _timer = std::max(_timer - seconds, 0.0f);
        _visual->SetActive(_timer > 0);
    }

    Engine::Handle<Engine::Object> _visual;
    Engine::Handle<Engine::Text> _currencyMesh;
    const Korvane::IConfigurationProvider* _configurationProvider = nullptr;
    const Engine::Channel<CheckpointActivatedEvent>* _checkpointSubscriber = nullptr;
    bool _rewardGived = false;
    float _timer = 0;
};

} // namespace Tamberlo
