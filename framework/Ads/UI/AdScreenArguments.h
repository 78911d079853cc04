#pragma once

#include "framework/UI/UIScreen.h"

namespace Korvane
{

struct UIRewardedAdScreenArguments : IUIArguments
{
    std::string Id;
    std::function<void()> OnSuccessAction;
    std::function<void()> OnFailedAction;
    /// Names the reward; may be empty.
    std::string RewardedTerm;
};

struct UIAdsFailedScreenArguments : IUIArguments
{
    explicit UIAdsFailedScreenArguments(bool hasBaseReward) : HasBaseReward(hasBaseReward) {}

    bool HasBaseReward;
};

} // namespace Korvane
