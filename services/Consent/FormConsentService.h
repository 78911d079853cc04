#pragma once

#include "engine/Core/Signal.h"
#include "services/Consent/IConsentService.h"

namespace Engine
{
class Assets;
class Spawner;
} // namespace Engine

namespace Services
{

class StoredConsent;

/// The game's own form. With an answer stored it counts as dismissed at once, so that the answer still holds.
class FormConsentService final : public IConsentService
{
public:
    FormConsentService(StoredConsent& stored, Engine::Assets& assets, const Engine::Spawner& spawner)
        : _stored(stored), _assets(assets), _spawner(spawner)
    {
    }

    // The form is among the assets, so there is nothing to fetch.
    void UpdateInformation(Answer onUpdated) override { onUpdated(true); }
    void LoadForm(Answer onLoaded) override { onLoaded(true); }

    bool IsFormAvailable() const override;
    void ShowForm(Answer onDismissed) override;

private:
    StoredConsent& _stored;
    Engine::Assets& _assets;
    const Engine::Spawner& _spawner;
    Engine::Subscription _answering;
};

} // namespace Services
