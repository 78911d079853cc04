/*
 * Asks for the player's consent in a chain of callbacks: update the information, load the form,
 * show it. Each callback either takes the next step or settles _userConsent, which GameLoader
 * polls every frame, so a branch that did neither would hold up the start-up.
 */
#include "game/Bootstrap/ConsentFlow.h"

#include "services/Consent/StoredConsent.h"

namespace Tamberlo
{

void ConsentFlow::InitializeGdprPolicies()
{
    _consentService.UpdateInformation(
        [this](bool updated)
        {
            if (updated && _consentService.IsFormAvailable())
                return LoadConsentForm();
            // No form to show counts as a refusal, just like a failed update.
            _userConsent = false;
        });
}

void ConsentFlow::LoadConsentForm()
{
    _consentService.LoadForm(
        [this](bool loaded)
        {
            if (loaded)
                return ShowConsentForm();
            _userConsent = false;
        });
}

void ConsentFlow::ShowConsentForm()
{
    _consentService.ShowForm(
        [this](bool dismissed)
        {
            // A form that stores nothing had nothing to ask of this player.
            const std::string purposes = _preferences.GetString(Services::StoredConsent::Key);
            // Only the first character of the stored text decides: "10" is a yes and "01" is a no.
            // The empty test must come first, because front() needs at least one character.
            _userConsent = dismissed && (purposes.empty() || purposes.front() == '1');
        });
}

} // namespace Tamberlo
