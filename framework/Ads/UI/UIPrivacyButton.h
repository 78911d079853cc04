#pragma once

#include "framework/Ads/Data/AdsConfiguration.h"
#include "framework/Ads/Logic/IAdsService.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

/// Opens the privacy policy, and hides itself in a build that has none.
class UIPrivacyButton final : public ButtonAction
{
public:
    void Construct(IAdsService& adsService, IConfigurationProvider& configurationProvider)
    {
        _adsService = &adsService;
        _hasPolicy = !configurationProvider.Get<AdsConfiguration>().policyUrl.empty();
    }

private:
    void OnActivate() override { GetObject().SetActive(_hasPolicy); }
    void OnClick() override { _adsService->OpenPrivacy(); }

    IAdsService* _adsService = nullptr;
    bool _hasPolicy = false;
};

} // namespace Korvane
