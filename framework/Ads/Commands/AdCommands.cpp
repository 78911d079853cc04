/*
 * Lists the commands' plain values for `Fields` under their member names; the callbacks and the
 * reward icon are left out, so they have to be set in code.
 */
#include "framework/Ads/Commands/AdCommands.h"

#include "engine/Core/Fields.h"

namespace Korvane
{

void RequestInterstitialCommand::Describe(Engine::Fields& fields)
{
    fields("Id", Id)("IgnoreTimer", IgnoreTimer);
}

void RequestRewardedCommand::Describe(Engine::Fields& fields)
{
    fields("Id", Id)("HasBaseReward", HasBaseReward)("CanBeSkipped", CanBeSkipped)("RewardTerm", RewardTerm);
    fields("RewardDetail", RewardDetail);
}

void ShowRewardedCommand::Describe(Engine::Fields& fields)
{
    fields("Id", Id);
}

} // namespace Korvane
