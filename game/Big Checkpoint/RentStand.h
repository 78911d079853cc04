#pragma once

#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Skins/Commands/DrawCommands.h"
#include "game/Big Checkpoint/SkinStand.h"

namespace Tamberlo
{

/// Lends a locked skin for a rewarded ad.
class RentStand final : public SkinStand
{
public:
    static constexpr const char* RewardTerm = "Skins/Skin rent";

    void Describe(Engine::Fields& fields) override
    {
        SkinStand::Describe(fields);
        fields("rewardID", _rewardID);
    }
    void Expose(Engine::Operations& operations) override
    {
        operations("OnRequestSkinRent", &RentStand::OnRequestSkinRent);
    }

    void OnRequestSkinRent()
    {
        _commandProcessor->Process(Korvane::RequestRewardedCommand{.Id = _rewardID,
                                                                   .HasBaseReward = true,
                                                                   .CanBeSkipped = true,
                                                                   .OnSuccessAction = Owned([this] { Rent(); }),
                                                                   .RewardTerm = RewardTerm});
    }

private:
    void OnCreate() override
    {
        if (!_commandProcessor->Process(
                Korvane::GenerateRandomSkinForRentCommand{[this](Korvane::Skin& skin) { Offer(skin); }}))
            Remove();
    }

    void Rent()
    {
        _commandProcessor->Process(Korvane::ApplyRentedSkinToPlayerCommand{OfferedSkin(), "big_checkpoint_rent_stand"});
        Remove();
    }

    std::string _rewardID = "RENT_SKIN";
};

} // namespace Tamberlo
