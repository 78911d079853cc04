#pragma once

#include "framework/Analytics/IAnalyticService.h"
#include "framework/Logging/ILoggingService.h"
#include "framework/Purchases/Data/PurchaseModel.h"
#include "framework/Shop/Logic/ShopRegistry.h"
#include "framework/Time/ITimeService.h"
#include "framework/Time/ITimerService.h"

namespace Korvane
{

/// Keeps the gifts' availability. They are all refreshed at the first start-up of a later day, never while running.
class ShopGiftsService
{
public:
    ShopGiftsService(ShopRegistry& shopRegistry, ISavingService& savingService, ITimeService& timeService,
                     ITimerService& timerService, ICommandProcessor& commandProcessor, ILoggingService& loggingService,
                     IAnalyticService& analyticService, PurchaseModel& purchaseModel, Engine::Timers& timers);

    void Init();
    /// For a gift that is available.
    void ClaimGift(ShopGift& gift);

private:
    /// A reusable gift's wait between two claims.
    struct Cooldown
    {
        Cooldown(Engine::Timers& timers, float seconds) : timer(timers, seconds) {}

        Engine::CountdownTimer timer;
        Engine::Subscription onStop;
    };

    void InitGift(ShopGift& gift, bool refresh);
    void RestoreGift(ShopGift& gift);
    /// Starts a reusable gift's cooldown, if it has claims left today, and tells whether it did.
    bool StartCooldown(ShopGift& gift);
    void WaitForTomorrow(ShopGift& gift);
    void SetAvailable(ShopGift& gift, bool available);
    int ClaimedCount(const ShopGift& gift) const;

    ShopRegistry& _shopRegistry;
    ISavingService& _savingService;
    ITimeService& _timeService;
    ITimerService& _timerService;
    ICommandProcessor& _commandProcessor;
    Logger _logger;
    IAnalyticService& _analyticService;
    PurchaseModel& _purchaseModel;
    Engine::Timers& _timers;
    std::map<std::string, Cooldown> _cooldowns;
    Engine::CountdownTimer* _timerToNextRefresh = nullptr;
};

} // namespace Korvane
