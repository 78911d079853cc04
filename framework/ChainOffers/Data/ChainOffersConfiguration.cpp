/*
 * Reads the chain offers and refuses an empty list or an offer without rewards.
 */
#include "framework/ChainOffers/Data/ChainOffersConfiguration.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Core/Fields.h"

namespace Korvane
{

void ChainOffer::Describe(Engine::Fields& fields)
{
    fields.Required("id", id)("rewards", rewards).Require("rewards", !rewards.empty(), "must not be empty");
    art.Describe(fields, "art");
}

void ChainOffersConfiguration::Describe(Engine::Fields& fields)
{
    // `ChainOffersService::Init` dereferences an offer without checking for an empty list, so it
    // relies on this rule.
    fields("Offers", Offers).Require("Offers", !Offers.empty(), "must not be empty");
}

bool ChainOffer::ValidateForCloud(Engine::Assets& assets) const
{
    // An offer without art passes; art that is set must be found by its path.
    return art.LoadsOrIsUnset(assets);
}

} // namespace Korvane
