#pragma once

#include "engine/Container/Lifecycle.h"
#include "framework/Ads/Data/AdEvents.h"
#include "framework/Infrastructure/ICoroutineService.h"

namespace Korvane
{

class IEnvironmentService;
class ISavingService;
class IUIService;

/// Asks for a rating after each rewarded ad and when told to, until the player has given four or five stars.
class RatePopupHandler final : public Engine::IStartable, public Engine::IDisposable
{
public:
    static constexpr const char* IsGameRatedKey = "IsRated";

    RatePopupHandler(IUIService& uiService, Engine::Channel<RewardedShowedEvent>& rewardedShowed,
                     ICoroutineService& coroutineService, ISavingService& savingService,
                     IEnvironmentService& environmentService);

    void Start() override;
    void Dispose() override { _eventsBag.Clear(); }

    /// Does nothing on a first launch.
    void RequestShowRatePopup();
    /// Now, or as soon as no screen is open.
    void ShowRatePopup();

private:
    bool IsRated() const;
    Engine::Routine ShowWaiting();

    IUIService& _uiService;
    Engine::Channel<RewardedShowedEvent>& _rewardedShowedSubscriber;
    ICoroutineService& _coroutineService;
    ISavingService& _savingService;
    IEnvironmentService& _environmentService;
    int _waitingRequests = 0;
    Engine::Subscription _showing;
    Engine::Subscriptions _eventsBag;
};

} // namespace Korvane
