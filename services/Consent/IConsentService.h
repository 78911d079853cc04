#pragma once

#include <functional>

namespace Services
{

/// Asks the player for consent, and keeps the answer in the preference `StoredConsent::Key`. Every request is answered
/// once, on the main thread, and perhaps before it returns.
class IConsentService
{
public:
    using Answer = std::function<void(bool succeeded)>;

    virtual ~IConsentService() = default;

    /// Finds out whether there is a form for this player.
    virtual void UpdateInformation(Answer onUpdated) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Answer onLoaded) = 0;
    virtual void ShowForm(Answer onDismissed) = 0;
};

} // namespace Services
