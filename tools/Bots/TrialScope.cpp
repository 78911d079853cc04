/*
 * Sets up an application for trials of bots without the whole game. LaunchTrialScope registers the
 * developer components, launches the scope that Configure fills, and then readies the present
 * factory.
 */
#include "tools/Bots/TrialScope.h"

#include "engine/Application.h"
#include "framework/Player/PlayerModel.h"
#include "framework/Sound/SoundModel.h"
#include "game/Bootstrap/RootRegistrations.h"
#include "game/Parkour/ParkourEvents.h"
#include "game/Pickups/PresentFactory.h"
#include "services/OutsideServices.h"
#include "tools/DeveloperComponents.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;
namespace
{

void Configure(ScopeBuilder& builder)
{
    Services::RegisterOutsideServices(builder);
    RegisterConfigs(builder);
    ConfigureTime(builder);
    ConfigureSaving(builder);
    ConfigurePause(builder);
    ConfigureLogging(builder);
    ConfigureCommandProcessor(builder);
    ConfigurePools(builder);
    // These are registered one by one, beside the shared groups above, to keep the scope small.
    builder.Singleton<SoundModel>();
    builder.Singleton<PlayerModel>();
    builder.Singleton<PresentFactory>();
    builder.Channels<PlayerFinishedEvent, CheckpointActivatedEvent, GiftCollectedEvent>();
}

} // namespace

void LaunchTrialScope(Application& application)
{
    RegisterDeveloperComponents(application.Components());
    application.Launch(Configure);
    // The factory comes out of the scope, so this has to follow the launch.
    application.Get<PresentFactory>().Init();
}

} // namespace Tamberlo
