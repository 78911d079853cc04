#include "framework/Cloud/CloudKeys.h"
#include "framework/Player/PlayerPaths.h"
#include "framework/Pool/PooledEffects.h"
#include "game/Bootstrap/GameLoader.h"
#include "game/Pickups/PresentConfiguration.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

Routine GameLoader::InitializePools()
{
    co_await NextFrame();
    CreateEffectPool(_scope, PlayerPoolIds::PlayerJumpVfx, PlayerPaths::PlayerJumpVfx, 4);
    CreateEffectPool(_scope, PlayerPoolIds::PlayerDoubleJumpVfx, PlayerPaths::PlayerDoubleJumpVfx, 4);
    CreateEffectPool(_scope, PlayerPoolIds::PlayerStepVfx, PlayerPaths::PlayerStepVfx, 15);
    SetLoadingStageCompleted(LoadingStage::POOLS);
}

Routine GameLoader::InitializePresents()
{
    co_await NextFrame();
    Settle<PresentConfiguration>(CloudKeys::PresentConfiguration);
    SetLoadingStageCompleted(LoadingStage::PRESENTS);
}

} // namespace Tamberlo
