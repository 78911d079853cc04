#pragma once

#include "engine/Container/Lifecycle.h"
#include "framework/Saving/SavedVariables.h"

namespace Korvane
{

class AdsModel final : public Engine::IStartable
{
public:
    /// The save key that is set once the player has met an ad.
    static constexpr const char* FirstAdKey = "FIRST_AD_WAS_SHOWED";

    explicit AdsModel(ISavingService& savingService) : _saved(savingService) {}

    void Start() override
    {
        _saved.BindCounter("InterShowedCount", InterShowedCount);
        _saved.BindCounter("RewardedShowedCount", RewardedShowedCount);
        _saved.BindFlag("IsInterDisabled", IsInterDisabled);
        _saved.BindFlag("IsRewardedDisabled", IsRewardedDisabled);
    }

    void CountInter()
    {
        InterShowedCount.Add(1);
        InterShowedSessionCount.Add(1);
    }

    void CountRewarded()
    {
        RewardedShowedCount.Add(1);
        RewardedShowedSessionCount.Add(1);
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
