/*
 * Ties the settings of the run to their field names and, on reading, checks the values that later
 * steps depend on. IsLevelElement serves both that check and GetLevelElements, so both agree on
 * what counts as an element.
 */
#include "game/Parkour/ParkourConfiguration.h"

#include "engine/Scene/Template.h"
#include "game/Parkour/ParkourPaths.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

namespace
{

/// A part is built within one frame, so its length has a limit.
constexpr int MostElements = 100;

bool IsLevelElement(const Asset<Template>& source)
{
    // The asset is tested first, so a path that finds nothing yields false instead of a null
    // dereference.
    return source && source->Has("LevelElement");
}

} // namespace

void ParkourConfiguration::Describe(Fields& fields)
{
    // The strings are the keys in the stored data, odd spellings included; altering one cuts it
    // off from values already saved.
    fields("availableElements", availableElements)("firstTimeElements", firstTimeElements);
    fields("maxDistanceToConnectPoints", maxDistanceToConnectPoints)("checkPointOffset", checkPointOffset);
    fields("oneDirectionSegmentLenght", oneDirectionSegmentLenght)("partElementsCount", partElementsCount);
    fields("maxFollowBots", maxFollowBots)("botSpawnDelay", botSpawnDelay);
    fields("stageCompletedRewards", stageCompletedRewards)("checkpointActivatedRewards", checkpointActivatedRewards);
    fields("startCutsceneActive", startCutsceneActive)("showroomCooldown", showroomCooldown);
    fields("flightSpeed", flightSpeed)("rotationSpeed", rotationSpeed)("skipElementsFactor", skipElementsFactor);
    fields("cameraYoffset", cameraYoffset)("farClipPlane", farClipPlane)("fogDensity", fogDensity);
    fields("showElementsName", showElementsName);
    if (!fields.IsReading())
        return;

    fields.Require("availableElements", !availableElements.empty(), "must not be empty");
    // Paths in firstTimeElements are not checked here, because ParkourEntryPoint leaves out those
    // that are not also available.
    for (const std::string& path : availableElements)
        fields.Require("availableElements", IsLevelElement(fields.Context().assets->Find<Template>(path)),
                       fmt::format("there is no level element \"{}\"", path));
    fields.Require("oneDirectionSegmentLenght", oneDirectionSegmentLenght >= 1, "must be at least 1");
    fields.Require("partElementsCount", partElementsCount >= 0 && partElementsCount <= MostElements,
                   fmt::format("must be from 0 to {}", MostElements));
    // CutsceneFlight moves by speed times seconds, so at zero its approach would not get nearer
    // and the cut-scene would hang until skipped.
    fields.Require("flightSpeed", flightSpeed > 0, "must be positive");
    fields.Require("farClipPlane", farClipPlane >= 1, "must be at least 1");
}

std::vector<std::pair<std::string, std::string>> ParkourConfiguration::GetLevelElements(Assets& assets)
{
    std::vector<std::pair<std::string, std::string>> elements;
    // The folder may hold other templates too; those without the component are left out.
    for (const Asset<Template>& source : assets.LoadAll<Template>(ParkourPaths::ParkourElements))
        if (IsLevelElement(source))
            elements.emplace_back(source->name, source.Path());
    return elements;
}

} // namespace Tamberlo
