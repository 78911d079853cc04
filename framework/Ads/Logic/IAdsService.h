#pragma once

#include <functional>
#include <string>

namespace Korvane
{

/// Shows an ad whenever one is ready. Whether one may be shown is for the ad commands' handlers to say.
class IAdsService
{
public:
    using Action = std::function<void()>;

    virtual ~IAdsService() = default;

    /// Once, when the ads configuration is registered.
    virtual void Init(bool userConsent) = 0;
    virtual void ShowInter(const std::string& id, bool ignoreTimer) = 0;
    /// At most one of the actions is called, once; neither when no ad is ready. Either may be empty.
    virtual void ShowRewarded(const std::string& id, Action onRewardedSuccess, Action onRewardedFailed) = 0;
    virtual void OnPauseChanged(bool isPaused) = 0;
    /// Opens the privacy policy in the browser.
    virtual void OpenPrivacy() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
};

} // namespace Korvane
