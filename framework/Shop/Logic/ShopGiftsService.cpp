/*
 * Decides at start-up whether a new day has begun, and then makes every listed gift available
 * again or restores its saved state. A claim gives the reward, counts it for reusable gifts, and
 * points the gift at the timer the player now waits for: its own cooldown or the daily one. Init
 * must run before any claim, because it creates both kinds of timer.
 */
#include "framework/Shop/Logic/ShopGiftsService.h"

#include "framework/Modules/Utils/TextUtils.h"
#include "framework/Rewards/Commands/GiveRewardCommand.h"

namespace Korvane
{
using namespace Engine;
using TextUtils::Flag;

namespace
{

constexpr const char* LastRefreshKey = "last_gift_refresh";

// A gift with the id "coins" is kept under "gift_coins_available". Changing the id or this format
// cuts the gift off from its saved state.
std::string AvailableKey(const ShopGift& gift)
{
    return "gift_" + gift.id + "_available";
}

std::string ClaimedCountKey(const ShopGift& gift)
{
    return "gift_" + gift.id + "_claimed_count";
}

} // namespace

ShopGiftsService::ShopGiftsService(ShopRegistry& shopRegistry, ISavingService& savingService, ITimeService& timeService,
                                   ITimerService& timerService, ICommandProcessor& commandProcessor,
                                   ILoggingService& loggingService, IAnalyticService& analyticService,
                                   PurchaseModel& purchaseModel, Timers& timers)
    : _shopRegistry(shopRegistry),
      _savingService(savingService),
      _timeService(timeService),
      _timerService(timerService),
      _commandProcessor(commandProcessor),
      _logger(loggingService, "SHOP GIFTS SERVICE"),
      _analyticService(analyticService),
      _purchaseModel(purchaseModel),
      _timers(timers)
{
}

void ShopGiftsService::Init()
{
    // With nothing stored the time is tick zero, so the first start counts as a new day.
    const DateTime lastRefreshedTime(_savingService.TryGetLong(LastRefreshKey).value_or(0));
    // Decided from the value read above, before the stamp is written again below.
    const bool refresh = _timeService.GetToday() > lastRefreshedTime.Date();
    // The clock has been set back: a refresh still to come would lock the gifts away until then, so it counts as
    // today's.
    if (lastRefreshedTime.Date() > _timeService.GetToday())
        _savingService.SetLong(LastRefreshKey, _timeService.GetTime().Ticks());
    _logger.Log("Refresh: {0}", Flag(refresh));

    const float cooldown = _timeService.SecondsLeftToday();
    // Created before the loop, because InitGift hands this timer to each gift.
    _timerToNextRefresh = &_timerService.CreateCountdownTimer(TimerIds::GiftsRefresh, cooldown);
    _timerToNextRefresh->Start();
    _logger.Log("Next refresh timer ETA: {0}", cooldown);

    for (const std::string& id : _shopRegistry.AvailableGifts)
        InitGift(*_shopRegistry.IdShopGiftMap.at(id), refresh);
    if (refresh)
        _savingService.SetLong(LastRefreshKey, _timeService.GetTime().Ticks());
}

// The count is raised before StartCooldown reads it. For a quantity of 3, the first two claims
// leave counts of 1 and 2 and start the cooldown; the third leaves 3, and the gift waits for the
// daily timer.
void ShopGiftsService::ClaimGift(ShopGift& gift)
{
    _commandProcessor.Process(GiveRewardCommand{*gift.reward, "shop_gift_" + gift.id});
    _logger.Log("Gift {0} claimed", gift.id);

    if (gift.reusable)
    {
        _savingService.SetInt(ClaimedCountKey(gift), ClaimedCount(gift) + 1);
        _logger.Log("Gift {0} claimed count: {1}", gift.id, ClaimedCount(gift));
    }
    if (StartCooldown(gift))
        _logger.Log("Gift {0} timer restarted", gift.id);
    else
        WaitForTomorrow(gift);
    // Comes after the timer is chosen, so that whoever listens to Available already finds the
    // right one in Timer.
    SetAvailable(gift, false);
    _logger.Log("Gift {0} avaialble: {1}", gift.id, Flag(gift.Available.Value()));

    // Raised first, so that the event's count includes this claim.
    _purchaseModel.GiftsClaimed.Add(1);
    _analyticService.SendDesignEvent(
        "Shop Gift Claimed", AnalyticParameters{{gift.id, nullptr}, {"Count", _purchaseModel.GiftsClaimed.Value()}});
}

void ShopGiftsService::InitGift(ShopGift& gift, bool refresh)
{
    gift.Timer.Set(_timerToNextRefresh);
    if (gift.reusable)
    {
        // Map nodes do not move, so the pointer put in Timer stays good while other gifts are
        // added.
        Cooldown& cooldown = _cooldowns.try_emplace(gift.id, _timers, gift.refreshCooldown).first->second;
        // The end of the cooldown is what makes the gift available again; the subscription lives
        // beside its timer.
        cooldown.onStop = cooldown.timer.OnTimerStop.Subscribe([this, &gift] { SetAvailable(gift, true); });
        gift.Timer.Set(&cooldown.timer);
    }
    if (!refresh)
        return RestoreGift(gift);
    SetAvailable(gift, true);
    if (gift.reusable)
        _savingService.SetInt(ClaimedCountKey(gift), 0);
}

// For a start on a day already refreshed. No remaining time is saved, so a reusable gift that was
// cooling down starts its cooldown anew.
void ShopGiftsService::RestoreGift(ShopGift& gift)
{
    // A gift without a saved flag, such as one added to the catalogue after today's refresh,
    // counts as unavailable.
    const bool available = _savingService.TryGetBool(AvailableKey(gift)).value_or(false);
    SetAvailable(gift, available);
    std::string summary = fmt::format("Gift: {0}\n{1}Was available: {2}\n", gift.id,
                                      gift.reusable ? "Refresh timer created\n" : "", Flag(available));
    if (!available && gift.reusable)
    {
        summary += fmt::format("Claimed count: {0}\n", ClaimedCount(gift));
        if (StartCooldown(gift))
            summary += "Refresh timer started\n";
        else
            WaitForTomorrow(gift);
    }
    const CountdownTimer& timer = *gift.Timer.Value();
    _logger.Log("{0}Available: {1} \nTimer: true. IsRunning: {2}. Current time: {3}\n", summary, Flag(available),
                Flag(timer.IsRunning()), timer.CurrentTime());
}

// The `reusable` test comes first: only reusable gifts have an entry in the cooldown map, and `at`
// would throw for the others.
bool ShopGiftsService::StartCooldown(ShopGift& gift)
{
    const bool claimsLeft = gift.reusable && ClaimedCount(gift) < gift.quantity;
    if (claimsLeft)
        _cooldowns.at(gift.id).timer.Start();
    return claimsLeft;
}

void ShopGiftsService::WaitForTomorrow(ShopGift& gift)
{
    gift.Timer.Set(_timerToNextRefresh);
    _logger.Log("Gift {0} timer replaced by daily timer", gift.id);
}

// Keeps the saved flag and the live variable equal, so availability should be changed through here
// alone.
void ShopGiftsService::SetAvailable(ShopGift& gift, bool available)
{
    _savingService.SetBool(AvailableKey(gift), available);
    gift.Available.Set(available);
}

// A missing or negative count reads as 0. The upper limit is one below the largest int, so that
// the +1 in ClaimGift cannot overflow.
int ShopGiftsService::ClaimedCount(const ShopGift& gift) const
{
    return std::clamp(_savingService.TryGetInt(ClaimedCountKey(gift)).value_or(0), 0,
                      std::numeric_limits<int>::max() - 1);
}

} // namespace Korvane
