#include "engine/Render/Meshes/Mesh.h"
#include "framework/Cloud/CloudKeys.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Notification/AlarmService.h"
#include "framework/Skins/Logic/DrawHandlers.h"
#include "framework/Skins/Logic/RentHandlers.h"
#include "framework/Skins/Logic/SkinCollectionsAnalyticHandler.h"
#include "framework/Skins/Logic/WearingHandlers.h"
#include "game/Bootstrap/GameLoader.h"

#include <chrono>

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

namespace
{

/// Of a frame's real time, for reading the catalogue: a phone reads one skin's mesh in a few tens of milliseconds.
constexpr std::chrono::milliseconds ReadingEachFrame(40);

/// The meshes, named by their paths, that reading the group would read: those of its skins and of its icons' company.
std::vector<std::string> MeshPathsOf(const Json& group)
{
    std::vector<std::string> paths;
    if (const Json* skins = group.Find("skins"); skins && skins->IsArray())
        for (const Json& skin : skins->AsArray())
            if (const Json* mesh = skin.Find("Mesh"); mesh && mesh->IsString())
                paths.push_back(mesh->AsString());
    if (const Json* company = group.Find("iconCompany"); company && company->IsObject())
        for (const auto& [slot, mesh] : company->AsObject())
            if (mesh.IsString())
                paths.push_back(mesh.AsString());
    return paths;
}

} // namespace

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

/// Reads the catalogue's meshes a few to a frame, and then each group, which finds them read: all of them at once
/// would hold a phone's loading view still for half a second, and even one group's for a quarter.
Routine GameLoader::RegisterSkinsCatalogue()
{
    Assets& assets = Get<Assets>();
    const FieldContext context{.file = SkinsConfiguration::DefaultPath, .assets = &assets};
    Json document = assets.ReadJson(SkinsConfiguration::DefaultPath);
    const Json groupsDocument = std::exchange(document["skinGroups"], Json(Json::Array{}));
    SkinsConfiguration catalogue = FromJson<SkinsConfiguration>(document, context);
    const Field groups(context, groupsDocument, "skinGroups");
    catalogue.skinGroups.resize(groups.Elements().size());
    using Clock = std::chrono::steady_clock;
    auto sliceEnd = Clock::now() + ReadingEachFrame;
    for (std::size_t group = 0; group < catalogue.skinGroups.size(); ++group)
    {
        for (const std::string& path : MeshPathsOf(groups.Elements()[group]))
        {
            // The group's reading tells what is wrong with a mesh, and names its field.
            try
            {
                assets.Find<Mesh>(path);
            }
            catch (const std::exception&)
            {
            }
            if (Clock::now() < sliceEnd)
                continue;
            co_await NextFrame();
            sliceEnd = Clock::now() + ReadingEachFrame;
        }
        Transfer(groups.Element(group), catalogue.skinGroups[group]);
    }
    Get<IConfigurationProvider>().Register(std::move(catalogue));
}

} // namespace Tamberlo
