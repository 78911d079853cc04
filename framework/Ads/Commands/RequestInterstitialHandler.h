#pragma once

#include "engine/Core/Time.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Infrastructure/ICoroutineService.h"

namespace Korvane
{

class AdsModel;
class IAdsService;
class IConfigurationProvider;
class ISavingService;
class IUIService;
struct AdsConfiguration;

/// Decides whether an interstitial may come, and brings it after a countdown. The very first is followed by the
/// starter pack. Refusals are silent.
class RequestInterstitialHandler final : public CommandHandler<RequestInterstitialCommand>
{
public:
    RequestInterstitialHandler(ICommandProcessor& commandProcessor, IAdsService& adsService, IUIService& uiService,
                               ICoroutineService& coroutineService, ISavingService& savingService, AdsModel& adsModel,
                               IConfigurationProvider& configurationProvider, const Engine::Time& time);

    /// Until then every request is refused.
    void Init();
    bool Handle(const RequestInterstitialCommand& command) override;

private:
    bool IsAllowed(const RequestInterstitialCommand& command) const;
    Engine::Routine ShowAfterCountdown(std::string placement);
    Engine::Routine OfferStarterPack();

    IAdsService& _adsService;
    IUIService& _uiService;
    ICoroutineService& _coroutineService;
    ISavingService& _savingService;
    AdsModel& _adsModel;
    IConfigurationProvider& _configurationProvider;
    const Engine::Time& _time;
    const AdsConfiguration* _adsConfiguration = nullptr;

    /// Game time.
    double _lastInterShow = 0;
    bool _isPending = false;
    Engine::Subscription _showing;
    Engine::Subscription _offering;
};

} // namespace Korvane
