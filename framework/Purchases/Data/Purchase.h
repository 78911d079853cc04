#pragma once

#include "engine/Core/Signal.h"
#include "framework/Purchases/Data/PurchaseVisuals.h"
#include "framework/Rewards/Data/Reward.h"

namespace Korvane
{

enum class PurchaseMode
{
    /// Priced in money.
    IN_APP,
    CURRENCY
};

constexpr auto EnumNames(PurchaseMode)
{
    return std::to_array<Engine::EnumName<PurchaseMode>>(
        {{PurchaseMode::IN_APP, "IN_APP"}, {PurchaseMode::CURRENCY, "CURRENCY"}});
}

/// An offer of the shop. It is shown only where it has a look.
struct Purchase
{
    void Describe(Engine::Fields& fields);

    /// Gives every reward, whether or not the others could be given.
    bool Consume(ICommandProcessor& commandProcessor);

    bool ValidateForCloud(Engine::Assets& assets, const Engine::Log& log);
    void PrepareForCloud();

    /// Raised when a one-time offer has been bought.
    Engine::Signal<> OnBecomeUnavailable;

    std::string id;
    PurchaseMode mode = PurchaseMode::IN_APP;
    bool oneTime = false;
    std::string priceCurrency;
    std::int64_t price = 0;
    std::optional<BasePurchaseVisual> baseVisual;
    std::optional<HudPurchaseVisual> hudVisual;
    std::optional<FramedPurchaseVisual> framedVisual;
    RewardList rewards;
};

} // namespace Korvane
