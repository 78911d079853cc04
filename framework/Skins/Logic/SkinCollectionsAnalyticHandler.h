/*
 * Listens for unlocks and sends an analytics event when the skin belongs to a collection, with the
 * number of the collection's skins that are now unlocked. Init builds the lookup from skin ID to
 * collection, and Report recounts from the registry at each event, so no running total can drift.
 * The skin's Unlocked flag has to be set before the event is published, as UnlockSkinHandler does,
 * or the new skin would be missing from the count.
 */
#pragma once

#include "engine/Container/Channel.h"
#include "framework/Analytics/IAnalyticService.h"
#include "framework/Skins/Data/SkinsConfiguration.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"

namespace Korvane
{

/// Reports how far each unlock takes its collection.
class SkinCollectionsAnalyticHandler
{
public:
    SkinCollectionsAnalyticHandler(ISkinsRegistry& skinsRegistry, IAnalyticService& analyticService,
                                   IConfigurationProvider& configurationProvider,
                                   Engine::Channel<SkinUnlockedEvent>& unlocked)
        : _skinsRegistry(skinsRegistry),
          _analyticService(analyticService),
          _configurationProvider(configurationProvider),
          _unlocked(unlocked)
    {
    }

    /// Once, after the collections are registered. A skin that is in two counts for the later.
    void Init()
    {
        _subscription = _unlocked.Subscribe([this](const SkinUnlockedEvent& event) { Report(*event.Skin); });
        // The map keeps pointers into the configuration, so its collections must stay in place as
        // long as this handler reports.
        for (const SkinCollection& collection : _configurationProvider.Get<SkinCollectionsConfiguration>().collections)
            for (const std::string& id : collection.skins)
                _skinCollectionMap[id] = &collection;
    }

private:
    void Report(const Skin& unlocked)
    {
        const SkinCollection* collection = _skinCollectionMap.Get(unlocked.ID);
        if (!collection)
            return;
        // In a collection of 3, the second unlock reports 2 and the third reports 3 with
        // "Completed". An ID that the registry lacks is not counted but still belongs to the size
        // compared below.
        int count = 0;
        for (const std::string& id : collection->skins)
            if (const Skin* skin = _skinsRegistry.IdSkinMap().Get(id); skin && skin->Unlocked)
                ++count;

        AnalyticParameters progress{{unlocked.ID, nullptr}, {"Count", count}};
        if (count == std::ssize(collection->skins))
            progress.emplace_back("Completed", nullptr);
        _analyticService.SendDesignEvent("Skin Collection", AnalyticParameters{{collection->id, std::move(progress)}});
    }

    ISkinsRegistry& _skinsRegistry;
    IAnalyticService& _analyticService;
    IConfigurationProvider& _configurationProvider;
    Engine::Channel<SkinUnlockedEvent>& _unlocked;
    OrderedMap<std::string, const SkinCollection*> _skinCollectionMap;
    // Declared last and so destroyed first, before the map that its callback reads.
    Engine::Subscription _subscription;
};

} // namespace Korvane
