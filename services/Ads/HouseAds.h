#pragma once

#include "engine/Assets/Assets.h"
#include "engine/Container/Lifecycle.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Spawner.h"
#include "services/Ads/IAdMediation.h"

namespace Services
{

class HouseAdCard;

/// Ads for the game's own features, shown in turn from the assets. They need no key and are the same for everyone, so
/// nothing about the player is used, with consent or without.
class HouseAds final : public IAdMediation, public Engine::ITickable
{
public:
    /// A list of the cards' template paths.
    static constexpr std::string_view CataloguePath = "Ads/House Ads";

    HouseAds(Engine::Assets& assets, const Engine::Spawner& spawner) : _assets(assets), _spawner(spawner) {}

    std::string Version() const override { return "house ads 1"; }
    void Init(const std::string&, bool) override { _isInitializing = true; }
    /// A card counts in frames, and none run in the background.
    void SetApplicationPaused(bool) override {}
    IAdUnit& Rewarded() override { return _rewarded; }
    IAdUnit& Interstitial() override { return _interstitial; }

    void Tick() override;

private:
    class Unit final : public IAdUnit
    {
    public:
        explicit Unit(HouseAds& ads) : _ads(ads) {}

        void Load() override { _isLoading = true; }
        bool IsReady() const override { return _card.has_value(); }
        void Show() override;
        void FinishLoading();

    private:
        HouseAds& _ads;
        bool _isLoading = false;
        std::optional<Engine::Asset<Engine::Template>> _card;
        Engine::Subscription _closing;
    };

    Engine::Asset<Engine::Template> LoadNextCard();

    Engine::Assets& _assets;
    const Engine::Spawner& _spawner;
    bool _isInitializing = false;
    std::size_t _cardsLoaded = 0;
    Engine::Handle<HouseAdCard> _shown;
    Unit _rewarded{*this};
    Unit _interstitial{*this};
};

} // namespace Services
