#include "framework/Cloud/CloudKeys.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Notification/AlarmService.h"
#include "framework/Skins/Logic/DrawHandlers.h"
#include "framework/Skins/Logic/RentHandlers.h"
#include "framework/Skins/Logic/SkinCollectionsAnalyticHandler.h"
#include "framework/Skins/Logic/WearingHandlers.h"
#include "game/Bootstrap/GameLoader.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

Routine GameLoader::InitializeSkins()
{
    co_await NextFrame();
    const auto& rent = Settle<SkinRentConfiguration>(CloudKeys::SkinRentConfiguration);
    Get<IConfigurationProvider>().Register(Get<SkinsConfigurationSO>().Read());
    Settle<SkinPricesConfiguration>(CloudKeys::SkinPricesConfiguration);
    Settle<SkinCollectionsConfiguration>(CloudKeys::SkinCollectionsConfiguration);

    for (const auto& slot : EnumNames(SkinSlot{}))
        Get<IAlarmService>().CreateAlarm(SkinAlarms::Of(slot.value));
    Get<IAlarmService>().CreateAlarm(SkinAlarms::All);

    Get<ISkinsRegistry>().Build();
    Get<ApplyDefaultSkinsHandler>().Init();
    Get<GenerateParkourMeshSkinHandler>().Build();
    Get<ApplyRentedSkinToPlayerHandler>().Init();
    Get<SkinCollectionsAnalyticHandler>().Init();

    CountdownTimer& timer = Get<ITimerService>().CreateCountdownTimer(TimerIds::SkinRent, rent.rentCooldown);
    _running += timer.OnTimerStop.Subscribe([this] { Get<ICommandProcessor>().Process(EndPlayerSkinRentCommand{}); });
    SetLoadingStageCompleted(LoadingStage::SKINS);
}

} // namespace Tamberlo
