/*
 * Shows the consent form unless an answer is already stored, and stores the one that the player
 * gives.
 */
#include "services/Consent/FormConsentService.h"

#include "engine/Assets/Assets.h"
#include "engine/Scene/Spawner.h"
#include "engine/Scene/Template.h"
#include "services/Consent/ConsentForm.h"
#include "services/Consent/StoredConsent.h"

namespace Services
{

using namespace Engine;

constexpr std::string_view FormPath = "Ads/Consent Form";

bool FormConsentService::IsFormAvailable() const
{
    return _assets.Exists<Template>(FormPath);
}

void FormConsentService::ShowForm(Answer onDismissed)
{
    if (_stored.HasAnswer())
        return onDismissed(true);
    ConsentForm* form = nullptr;
    try
    {
        form = &_spawner.Spawn<ConsentForm>(FormPath);
    }
    catch (const ContentError&)
    {
        // Nothing has been stored at this point, so a later call tries to spawn the form again.
        return onDismissed(false);
    }
    _answering = form->OnAnswered.Subscribe(
        [this, onDismissed](bool accepted)
        {
            _answering.Reset();
            _stored.Store(accepted);
            // A refusal is reported as true as well: the callback tells that the form was
            // dismissed, not what the player chose.
            onDismissed(true);
        });
}

} // namespace Services
