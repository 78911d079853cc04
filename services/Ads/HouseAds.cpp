/*
 * Serves house ad cards through two units that share one catalogue, one running count and one
 * place on the screen. Init and Load only set flags; Tick acts on them and raises the events, so a
 * caller hears the outcome later and not inside its own call.
 */
#include "services/Ads/HouseAds.h"

#include "engine/Scene/Template.h"
#include "services/Ads/HouseAdCard.h"

namespace Services
{

using namespace Engine;

void HouseAds::Tick()
{
    if (std::exchange(_isInitializing, false))
        OnInitialized.Emit();
    _rewarded.FinishLoading();
    _interstitial.FinishLoading();
}

Asset<Template> HouseAds::LoadNextCard()
{
    const auto cards = _assets.Read<std::vector<Asset<Template>>>(CataloguePath);
    if (cards.empty())
        throw ContentError("there is no house ad");
    // The count runs on across both units: with three cards, loads get 0, 1, 2, then 0 again.
    return cards[_cardsLoaded++ % cards.size()];
}

void HouseAds::Unit::FinishLoading()
{
    if (!std::exchange(_isLoading, false))
        return;
    try
    {
        _card = _ads.LoadNextCard();
    }
    catch (const ContentError& error)
    {
        return OnLoadFailed.Emit(error.what());
    }
    OnReady.Emit();
}

void HouseAds::Unit::Show()
{
    // Taken out before the checks, so a failed show uses the card up too and Load is needed again.
    const auto card = std::exchange(_card, std::nullopt);
    if (!card)
        return OnShowFailed.Emit("no ad is loaded");
    if (_ads._shown && _ads._shown->IsActive())
        return OnShowFailed.Emit("another ad is on the screen");
    try
    {
        _ads._shown = &_ads._spawner.Spawn<HouseAdCard>(*card);
    }
    catch (const ContentError& error)
    {
        return OnShowFailed.Emit(error.what());
    }
    _ads._shown->GetObject().KeepAcrossScenes();
    // OnShown waits for the card to close.
    _closing = _ads._shown->OnClosed.Subscribe([this] { OnShown.Emit("house"); });
}

} // namespace Services
