/*
 * Picks the current chain offer and counts its claimed rewards, keeping both across runs. `Init`
 * restores the saved id and count, moves on if the day has changed and writes the result back, so
 * it has to run before a claim. `OnClaimOffer` raises the count, then tells listeners and
 * analytics.
 */
#include "framework/ChainOffers/Logic/ChainOffersService.h"

namespace Korvane
{
using namespace Engine;

namespace
{

constexpr const char* IndexKey = "LAST_CHAIN_OFFER_INDEX";
constexpr const char* RefreshKey = "LAST_CHAIN_OFFER_REFRESH";
constexpr const char* IdKey = "LAST_CHAIN_OFFER_ID";

} // namespace

ChainOffersService::ChainOffersService(ITimeService& timeService, IConfigurationProvider& configurationProvider,
                                       ISavingService& savingService, IAnalyticService& analyticService)
    : _timeService(timeService),
      _configurationProvider(configurationProvider),
      _savingService(savingService),
      _analyticService(analyticService)
{
}

void ChainOffersService::Init()
{
    const std::vector<ChainOffer>& offers = _configurationProvider.Get<ChainOffersConfiguration>().Offers;
    const std::string lastId = _savingService.TryGetString(IdKey).value_or(SavedString()).value_or("");
    // Without a stored id the first offer matches. An id that the configuration no longer holds
    // gives the end, and the first offer is taken below.
    auto offer = std::find_if(offers.begin(), offers.end(),
                              [&](const ChainOffer& each) { return lastId.empty() || each.id == lastId; });
    // A negative count would index before the first reward, so it becomes 0.
    _currentOfferIndex = std::max(_savingService.TryGetInt(IndexKey).value_or(0), 0);

    // Only the day of the month counts, and with nothing stored that is the 1st.
    const DateTime now = _timeService.GetTime();
    const bool newDay = DateTime(_savingService.TryGetLong(RefreshKey).value_or(0)).Day() != now.Day();
    // With offers A, B and C, a stored B and a new day, C starts at 0. A stored C has no
    // successor, so it stays with its count, and a finished chain stays finished.
    if (offer == offers.end() || (newDay && offer + 1 != offers.end()))
    {
        offer = offer == offers.end() ? offers.begin() : offer + 1;
        _currentOfferIndex = 0;
    }
    if (newDay)
        _savingService.SetLong(RefreshKey, now.Ticks());

    _currentOffer = &*offer;
    _savingService.SetInt(IndexKey, _currentOfferIndex);
    _savingService.SetString(IdKey, offer->id);
}

void ChainOffersService::OnClaimOffer()
{
    // Raised and saved before the signal, so listeners already read the new count. The first claim
    // reports 1.
    _savingService.SetInt(IndexKey, ++_currentOfferIndex);
    _onOfferClaimed.Emit();
    _analyticService.SendDesignEvent("Chain Offer Viewed", AnalyticParameters{{_currentOffer->id, _currentOfferIndex}});
    if (IsCompleted())
        _analyticService.SendDesignEvent("Chain Offer Completed", _currentOffer->id);
}

} // namespace Korvane
