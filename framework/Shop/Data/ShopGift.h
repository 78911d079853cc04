#pragma once

#include "engine/Motion/CountdownTimer.h"
#include "engine/Scene/Template.h"
#include "framework/Reactive/ReactiveVariable.h"
#include "framework/Rewards/Data/Reward.h"

namespace Korvane
{

/// A reward for watching an ad, once a day; or, when `reusable`, `quantity` times a day with a cooldown between.
struct ShopGift
{
    void Describe(Engine::Fields& fields)
    {
        fields.Required("id", id)("reusable", reusable)("quantity", quantity)("refreshCooldown", refreshCooldown);
        fields.Required("reward", reward);
        frame.Describe(fields, "frame");
        fields.Require("framePath", static_cast<bool>(frame.asset), "names no template");
    }

    void Validate() { frame.Validate(); }
    bool ValidateForCloud(Engine::Assets& assets) const { return frame.Loads(assets); }

    std::string id;
    bool reusable = false;
    int quantity = 0;
    /// Seconds.
    float refreshCooldown = 0;
    std::unique_ptr<Reward> reward;
    AssetLink<Engine::Template> frame;

    // Set at start-up.
    std::string groupId;
    ReactiveVariable<bool> Available;
    /// What the player waits for while it is not available.
    ReactiveVariable<Engine::CountdownTimer*> Timer;
};

} // namespace Korvane
