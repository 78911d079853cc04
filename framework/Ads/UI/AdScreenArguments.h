#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Core/Callback.h"
#include "framework/UI/UIScreen.h"

namespace Engine
{
struct Sprite;
}

namespace Korvane
{

struct UIRewardedAdScreenArguments : IUIArguments
{
    std::string Id;
    Engine::Callback OnSuccessAction;
    Engine::Callback OnFailedAction;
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
