/*
 * Reads and checks an offer, grants its rewards when it is bought, and hands the cloud steps on to
 * its visuals and rewards. Each visual is optional, so a missing one is skipped throughout.
 */
#include "framework/Purchases/Data/Purchase.h"

#include "engine/Core/Log.h"
#include "framework/AssetManagement/ResourcesUtils.h"
#include "framework/Rewards/Commands/GiveRewardCommand.h"

namespace Korvane
{
using namespace Engine;

void Purchase::Describe(Fields& fields)
{
    fields.Required("id", id)("mode", mode)("oneTime", oneTime)("priceCurrency", priceCurrency)("price", price);
    fields("baseVisual", baseVisual)("hudVisual", hudVisual)("framedVisual", framedVisual)("rewards", rewards);
    fields.Require("price", price >= 0, "must not be negative");
    fields.Require("rewards", !rewards.empty(), "must not be empty");
    // Only an offer priced in a currency has its priceCurrency checked.
    if (mode == PurchaseMode::CURRENCY)
        ResourcesUtils::RequireCurrency(fields, "priceCurrency", priceCurrency);
}

bool Purchase::Consume(ICommandProcessor& commandProcessor)
{
    // The result of each command is dropped. For the id "pack" the source is "purchase_pack", the
    // same text that Pay sends when it takes the price.
    for (const auto& reward : rewards)
        commandProcessor.Process(GiveRewardCommand{*reward, "purchase_" + id});
    // Listeners run after the rewards were processed but before ConsumePurchaseHandler raises the
    // offer's count, so they can't rely on that count yet.
    if (oneTime)
        OnBecomeUnavailable.Emit();
    return true;
}

bool Purchase::ValidateForCloud(Assets& assets, const Log& log)
{
    const auto validates = [&](auto& visual, const char* complaint)
    {
        if (!visual || visual->ValidateForCloud(assets))
            return true;
        // The complaint brings the closing bracket, as in "Purchase (pack) base hud validation
        // error".
        log.Error("Purchase (" + id + complaint);
        return false;
    };
    // Stops at the first failure, so later visuals and the rewards are then not checked.
    return validates(baseVisual, ") base visual validation error") &&
           validates(hudVisual, ") base hud validation error") &&
           validates(framedVisual, ") framed visual validation error") &&
           std::all_of(rewards.begin(), rewards.end(),
                       [&](auto& reward) { return reward->ValidateForCloud(assets, log); });
}

void Purchase::PrepareForCloud()
{
    if (baseVisual)
        baseVisual->PrepareForCloud();
    if (hudVisual)
        hudVisual->PrepareForCloud();
    if (framedVisual)
        framedVisual->PrepareForCloud();
    for (const auto& reward : rewards)
        reward->PrepareForCloud();
}

} // namespace Korvane
