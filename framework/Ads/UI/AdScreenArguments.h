#pragma once

#include "engine/Core/Callback.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

struct UIRewardedAdScreenArguments : IUIArguments
{
    std::string Id;
    Engine::Callback OnSuccessAction;
    Engine::Callback OnFailedAction;
    /// Names the reward; may be empty.
    std::string RewardedTerm;
};

struct UIAdsFailedScreenArguments : IUIArguments
{
    explicit UIAdsFailedScreenArguments(bool hasBaseReward) : HasBaseReward(hasBaseReward) {}

    bool HasBaseReward;
};

} // namespace Korvane
