/*
 * Puts the skin system into the root scope: default configurations, the model, the registry and
 * the handlers that apply, unlock, rent, mark and remove skins. Registration starts nothing;
 * GameLoader::InitializeSkins later builds the registry and initializes the handlers that need it.
 */
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Skins/Logic/DrawHandlers.h"
#include "framework/Skins/Logic/NewSkinHandlers.h"
#include "framework/Skins/Logic/RentHandlers.h"
#include "framework/Skins/Logic/SkinCollectionsAnalyticHandler.h"
#include "framework/Skins/Logic/SkinsRegistry.h"
#include "framework/Skins/Logic/UnlockHandlers.h"
#include "framework/Skins/Logic/WearingHandlers.h"
#include "framework/UI/IUIService.h"
#include "game/Bootstrap/RootRegistrations.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void ConfigureSkins(ScopeBuilder& builder)
{
    // Rent, prices and collections get a default object here. The skin catalogue does not, because
    // GameLoader::RegisterSkinsCatalogue reads it from its own path and hands it to the
    // configuration provider.
    builder.Singleton<DefaultSkinRentConfiguration>();
    builder.Singleton<DefaultSkinPricesConfiguration>();
    builder.Singleton<DefaultSkinCollectionsConfiguration>();

    builder.Singleton<SkinsModel>();
    // Loading asks for ISkinsRegistry and calls Build on it once the catalogue, prices and
    // collections are in place.
    builder.Singleton<SkinsRegistry, ISkinsRegistry>();
    builder.Singleton<SkinCollectionsAnalyticHandler>();
    builder.Singleton<ApplySkinHandler>();
    builder.Singleton<ApplySkinToPlayerHandler>();
    builder.Singleton<ApplyDefaultSkinsHandler>();
    builder.Singleton<ApplyRentedSkinToPlayerHandler>();
    builder.Singleton<GenerateRandomSkinForRentHandler>();
    builder.Singleton<MarkSkinAsNewHandler>();
    builder.Singleton<RemoveLockedSkinsHandler>();
    builder.Singleton<RemoveSkinHandler>();
    builder.Singleton<RemovePlayerLockedSkinsHandler>();
    builder.Singleton<EndPlayerSkinRentHandler>();
    builder.Singleton<SyncSkinApplicatorsHandler>();
    builder.Singleton<GenerateParkourMeshSkinHandler>();
    builder.Singleton<UnmarkSkinAsNewHandler>();
    builder.Singleton<UnlockSkinHandler>();
    builder.Singleton<UnlockRandomSkinHandler>();
    builder.Channels<SkinUnlockedEvent>();
}

} // namespace Tamberlo
