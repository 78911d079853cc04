#pragma once

#include "engine/Container/Lifecycle.h"
#include "framework/Saving/SavedVariables.h"

namespace Korvane
{

class AdsModel final : public Engine::IStartable
{
public:
    explicit AdsModel(ISavingService& savingService) : _saved(savingService) {}

    void Start() override
    {
        _saved.BindCounter("InterShowedCount", InterShowedCount);
        _saved.BindCounter("RewardedShowedCount", RewardedShowedCount);
        _saved.BindFlag("IsInterDisabled", IsInterDisabled);
        _saved.BindFlag("IsRewardedDisabled", IsRewardedDisabled);
    }

    ReactiveVariable<int> InterShowedCount;
    /// Since this launch.
    ReactiveVariable<int> InterShowedSessionCount;
    ReactiveVariable<bool> IsInterDisabled;
    ReactiveVariable<int> RewardedShowedCount;
    ReactiveVariable<int> RewardedShowedSessionCount;
    /// Rewarded ads are granted without being shown.
    ReactiveVariable<bool> IsRewardedDisabled;

private:
    SavedVariables _saved;
};

} // namespace Korvane
