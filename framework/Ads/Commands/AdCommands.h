#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Core/Callback.h"

#include <string>

namespace Engine
{
struct Sprite;
class Fields;
} // namespace Engine

namespace Korvane
{

/// Tells the ad policy of a moment at which an interstitial could come.
struct RequestInterstitialCommand
{
    /// The placement.
    std::string Id;
    bool IgnoreTimer = false;

    void Describe(Engine::Fields& fields);
};

/// Offers a reward for watching an ad. The actions are kept until the ad ends, and come to nothing once their owner is
/// gone.
struct RequestRewardedCommand
{
    std::string Id;
    /// There is a consolation when no ad can be shown.
    bool HasBaseReward = false;
    /// A skip token may be spent instead.
    bool CanBeSkipped = false;
    Engine::Callback OnSuccessAction;
    Engine::Callback OnFailedAction;
    std::string RewardTerm;
    /// Pictures the reward on the offer; may be empty.
    Engine::Asset<Engine::Sprite> RewardIcon;
    /// Says, in the current language, what exactly the reward is; may be empty.
    std::string RewardDetail;

    void Describe(Engine::Fields& fields);
};

/// Shows a rewarded ad at once, without the policy.
struct ShowRewardedCommand
{
    std::string Id;
    Engine::Callback OnSuccessAction;
    Engine::Callback OnFailedAction;

    void Describe(Engine::Fields& fields);
};

} // namespace Korvane
