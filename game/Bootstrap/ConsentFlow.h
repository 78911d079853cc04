#pragma once

#include "engine/Device/Preferences.h"
#include "services/Consent/IConsentService.h"

namespace Tamberlo
{

/// Finds out, once, whether the player consents. Whatever goes wrong on the way ends as a no.
class ConsentFlow
{
public:
    ConsentFlow(Services::IConsentService& consentService, const Engine::Preferences& preferences)
        : _consentService(consentService), _preferences(preferences)
    {
    }

    void InitializeGdprPolicies();
    /// None until it is known.
    std::optional<bool> UserConsent() const { return _userConsent; }

private:
    void LoadConsentForm();
    void ShowConsentForm();

    Services::IConsentService& _consentService;
    const Engine::Preferences& _preferences;
    std::optional<bool> _userConsent;
};

} // namespace Tamberlo
