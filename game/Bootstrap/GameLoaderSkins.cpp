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
    co_await RegisterSkinsCatalogue();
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

/// Reads the catalogue a group to a frame: reading a group reads its skins' meshes, and all of them at once would hold
/// a phone's loading view still for half a second.
Routine GameLoader::RegisterSkinsCatalogue()
{
    Assets& assets = Get<Assets>();
    const FieldContext context{.file = SkinsConfiguration::DefaultPath, .assets = &assets};
    Json document = assets.ReadJson(SkinsConfiguration::DefaultPath);
    const Json groupsDocument = std::exchange(document["skinGroups"], Json(Json::Array{}));
    SkinsConfiguration catalogue = FromJson<SkinsConfiguration>(document, context);
    const Field groups(context, groupsDocument, "skinGroups");
    catalogue.skinGroups.resize(groups.Elements().size());
    for (std::size_t group = 0; group < catalogue.skinGroups.size(); ++group)
    {
        Transfer(groups.Element(group), catalogue.skinGroups[group]);
        co_await NextFrame();
    }
    Get<IConfigurationProvider>().Register(std::move(catalogue));
}

} // namespace Tamberlo
