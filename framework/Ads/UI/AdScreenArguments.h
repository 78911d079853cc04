#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Canvas/Graphics/Sprite.h"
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
    /// Picture and words that tell which reward exactly; either may be empty.
    Engine::Asset<Engine::Sprite> RewardIcon;
    std::string RewardDetail;
};

struct UIAdsFailedScreenArguments : IUIArguments
{
    explicit UIAdsFailedScreenArguments(bool hasBaseReward) : HasBaseReward(hasBaseReward) {}

    bool HasBaseReward;
};

} // namespace Korvane
