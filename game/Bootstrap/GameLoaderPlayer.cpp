/*
 * Two loading coroutines that each wait one frame, do one job and then report their stage: one
 * creates the player effect pools in the loader's scope, the other settles the present
 * configuration under its cloud key.
 */
#include "framework/Cloud/CloudKeys.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Player/PlayerEffects.h"
#include "game/Bootstrap/GameLoader.h"
#include "game/Pickups/PresentConfiguration.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

Routine GameLoader::InitializePools()
{
    co_await NextFrame();
    CreatePlayerEffectPools(_scope);
    SetLoadingStageCompleted(LoadingStage::POOLS);
}

Routine GameLoader::InitializePresents()
{
    co_await NextFrame();
    Settle<PresentConfiguration>(CloudKeys::PresentConfiguration);
    SetLoadingStageCompleted(LoadingStage::PRESENTS);
}

} // namespace Tamberlo
