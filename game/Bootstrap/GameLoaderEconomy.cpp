/*
 * Registers every currency definition found in the assets under its own id, during the start-up.
 */
#include "engine/Assets/Assets.h"
#include "framework/AssetManagement/AssetProvider.h"
#include "framework/Currency/Logic/ICurrencyService.h"
#include "framework/Infrastructure/KorvanePathes.h"
#include "game/Bootstrap/GameLoader.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

Routine GameLoader::InitializeCurrencies()
{
    co_await NextFrame();
    // The service is given a reference to the loaded definition. An empty folder registers
    // nothing, yet the stage still completes.
    for (const auto& definition : Get<IAssetProvider>().LoadAll<CurrencyDefinition>(KorvanePathes::CurrencyDefinitions))
        Get<ICurrencyService>().RegisterCurrency(definition->id, *definition);
    SetLoadingStageCompleted(LoadingStage::CURRENCY);
}

} // namespace Tamberlo
