/*
 * Reads a reward, readies it and hands it out, with an optional handover to a replacement. Give
 * saves a flag for a replaceable reward, and Load, run by Ready or later, finds the flag and
 * switches to the replacement. Until that Load, a further Give hands out the same reward again.
 */
#include "framework/Rewards/Data/Reward.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Container/Scope.h"
#include "engine/Core/Log.h"
#include "framework/Saving/ISavingService.h"

namespace Korvane
{
using namespace Engine;

void Reward::Describe(Fields& fields)
{
    fields.Required("id", id)("replaceable", replaceable)("excludeFromSearch", excludeFromSearch);
    fields("ReplaceReward", ReplaceReward)("amountText", amountText);
    icon.Describe(fields, "icon");

    // Documents may write an unset rarity as 0.
    Json written;
    if (fields.IsReading())
        fields("rarity", written);
    if (written != Json(0))
        fields("rarity", rarity);
}

void Reward::Ready(Scope& objectResolver)
{
    // Set first, since OnReady and Load may both ask for services, and ObjectResolver throws
    // without a scope.
    _objectResolver = &objectResolver;
    OnReady();
    Load();
}

void Reward::Load()
{
    if (!replaceable || !ReplaceReward)
        return;
    if (!ObjectResolver().Resolve<ISavingService>().TryGetBool(GivenKey()).value_or(false))
        return;
    _replaced = true;
    (*ReplaceReward)->Ready(ObjectResolver());
}

bool Reward::Give()
{
    // The replacement's OnGive is called, not its Give, so the flag saved below is this reward's
    // alone. A failure saves nothing.
    if (!(_replaced ? (*ReplaceReward)->OnGive() : OnGive()))
        return false;
    if (replaceable)
        ObjectResolver().Resolve<ISavingService>().SetBool(GivenKey(), true);
    return true;
}

bool Reward::ValidateForCloud(Assets& assets, const Log& log)
{
    Validate();
    // A failing replacement ends the check before this reward's icon is tried.
    if (ReplaceReward && !(*ReplaceReward)->ValidateForCloud(assets, log))
        return false;
    if (icon.LoadsOrIsUnset(assets))
        return true;
    log.Error("Reward (" + id + ") validation error");
    return false;
}

void Reward::PrepareForCloud()
{
    icon.PrepareForCloud();
    if (ReplaceReward)
        (*ReplaceReward)->PrepareForCloud();
}

Scope& Reward::ObjectResolver() const
{
    if (!_objectResolver)
        throw std::logic_error("the reward \"" + id + "\" was not made ready");
    return *_objectResolver;
}

void ReadyRewards(const RewardList& rewards, Scope& objectResolver)
{
    for (const auto& reward : rewards)
        reward->Ready(objectResolver);
}

} // namespace Korvane
