/*
 * Offers a random skin for rent, fetched on creation; if there is none, the stand removes itself.
 * OnRequestSkinRent asks for a rewarded ad, whose success action applies the skin to the player
 * and removes the stand. The configured rent time is used here only for the text of that request.
 */
#pragma once

#include "engine/Localization/Localization.h"
#include "engine/Scene/Operations.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Infrastructure/Configuration.h"
#include "framework/Skins/Commands/DrawCommands.h"
#include "framework/Skins/Data/SkinsConfiguration.h"
#include "framework/Time/TimeUtils.h"
#include "game/Big Checkpoint/SkinStand.h"

#include <fmt/format.h>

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
    void Construct(Korvane::ICommandProcessor& commandProcessor, Engine::Channel<Korvane::SkinUnlockedEvent>& unlocked,
                   Korvane::IConfigurationProvider& configurationProvider, Engine::Localization& localization)
    {
        // The base keeps the command processor, which OnCreate uses at once, so Construct has to
        // run before creation.
        SkinStand::Construct(commandProcessor, unlocked);
        _configurationProvider = &configurationProvider;
        _localization = &localization;
    }
    void Expose(Engine::Operations& operations) override
    {
        operations("OnRequestSkinRent", &RentStand::OnRequestSkinRent);
    }

    void OnRequestSkinRent()
    {
        // Needs an offered skin, as the icon and the detail are read from it. Rent runs only as
        // the success action, so the request by itself leaves the stand as it is.
        _commandProcessor->Process(Korvane::RequestRewardedCommand{.Id = _rewardID,
                                                                   .HasBaseReward = true,
                                                                   .CanBeSkipped = true,
                                                                   .OnSuccessAction = Owned([this] { Rent(); }),
                                                                   .RewardTerm = RewardTerm,
                                                                   .RewardIcon = OfferedSkin()->Icon,
                                                                   .RewardDetail = Detail()});
    }

private:
    void OnCreate() override
    {
        // A false result is taken to mean that there is no skin to lend; otherwise the callback
        // passes the skin to Offer.
        if (!_commandProcessor->Process(
                Korvane::GenerateRandomSkinForRentCommand{[this](Korvane::Skin& skin) { Offer(skin); }}))
            Remove();
    }

    /// The slot, and how long the skin is lent for.
    std::string Detail() const
    {
        const float seconds = _configurationProvider->Get<Korvane::SkinRentConfiguration>().rentCooldown;
        const std::int64_t whole = Korvane::TimeUtils::WholeSeconds(seconds);
        // Whole minutes are written short: 300 seconds give "5" and the translated unit, while 90
        // leave a remainder of 30 and go through the MM_SS format. Zero has no remainder either
        // and gives "0" with the unit.
        const std::string length =
            whole % 60 == 0
                ? fmt::format("{} {}", whole / 60, _localization->Translate("Timer/min"))
                : Korvane::TimeUtils::ConvertTimeToString(seconds, Korvane::TimerFormat::MM_SS, *_localization);
        return fmt::format("{}   <sprite name=\"clock\"> {}", _localization->Translate(OfferedSkin()->TypeTerm),
                           length);
    }

    void Rent()
    {
        // The command takes the offered skin, so it is sent before the stand is removed.
        _commandProcessor->Process(Korvane::ApplyRentedSkinToPlayerCommand{OfferedSkin(), "big_checkpoint_rent_stand"});
        Remove();
    }

    // Used unless a template sets `rewardID`.
    std::string _rewardID = "RENT_SKIN";
    Korvane::IConfigurationProvider* _configurationProvider = nullptr;
    Engine::Localization* _localization = nullptr;
};

} // namespace Tamberlo
