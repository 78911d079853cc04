/*
 * Turns requests for a rating into openings of the rate screen, one at a time. Each request raises
 * a counter, and a single coroutine works it down, waiting frame by frame while a screen is open.
 */
#include "framework/Rate/RatePopupHandler.h"

#include "engine/Scene/Routine.h"
#include "framework/Environment/IEnvironmentService.h"
#include "framework/Saving/ISavingService.h"
#include "framework/UI/IUIService.h"

namespace Korvane
{
using namespace Engine;

RatePopupHandler::RatePopupHandler(IUIService& uiService, Channel<RewardedShowedEvent>& rewardedShowed,
                                   ICoroutineService& coroutineService, ISavingService& savingService,
                                   IEnvironmentService& environmentService)
    : _uiService(uiService),
      _rewardedShowedSubscriber(rewardedShowed),
      _coroutineService(coroutineService),
      _savingService(savingService),
      _environmentService(environmentService)
{
}

void RatePopupHandler::Start()
{
    _eventsBag += _rewardedShowedSubscriber.Subscribe([this] { ShowRatePopup(); });
}

void RatePopupHandler::RequestShowRatePopup()
{
    if (!_environmentService.IsFirstLaunch())
        ShowRatePopup();
}

void RatePopupHandler::ShowRatePopup()
{
    // Only the step from 0 to 1 starts the coroutine. A request made while it waits raises the
    // count to 2, and the same loop comes round again for it.
    if (!IsRated() && ++_waitingRequests == 1)
        _showing = _coroutineService.StartCoroutine(ShowWaiting());
}

bool RatePopupHandler::IsRated() const
{
    return _savingService.TryGetBool(IsGameRatedKey).value_or(false);
}

Routine RatePopupHandler::ShowWaiting()
{
    for (; _waitingRequests > 0; --_waitingRequests)
    {
        while (_uiService.IsScreenOpened().Value())
            co_await NextFrame();
        // Asked again, as the rating may have been saved during the wait.
        if (!IsRated())
            _uiService.OpenScreen(ScreenIds::RateScreen);
    }
}

} // namespace Korvane
