#pragma once

#include "framework/Infrastructure/Configuration.h"
#include "framework/Rewards/Data/RewardKinds.h"

namespace Tamberlo
{

struct ParkourConfiguration : Korvane::IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Parkour Configuration";
    static constexpr const char* CloudKey = "PARKOUR_CONFIGURATION";

    void Describe(Engine::Fields& fields);

    /// The name and the resource path of every level element that the game has.
    static std::vector<std::pair<std::string, std::string>> GetLevelElements(Engine::Assets& assets);

    /// Resource paths. One that is listed twice is picked more often.
    std::vector<std::string> availableElements;
    /// Built first, in this order, until a part has been finished. Only those that are also available count.
    std::vector<std::string> firstTimeElements;
    /// Metres across which the bots' paths are joined at a seam.
    int maxDistanceToConnectPoints = 0;
    /// Metres from the end of an element to the middle of the little checkpoint after it.
    int checkPointOffset = 0;
    /// The course turns at every so many checkpoints.
    int oneDirectionSegmentLenght = 0;
    int partElementsCount = 0;
    int maxFollowBots = 0;
    int botSpawnDelay = 0; ///< Seconds.
    Korvane::RewardList stageCompletedRewards;
    std::vector<std::unique_ptr<Korvane::CurrencyReward>> checkpointActivatedRewards;

    bool startCutsceneActive = false;
    float showroomCooldown = 3; ///< Seconds for which the cut-scene looks at the finish.
    float flightSpeed = 60;     ///< Metres a second.
    float rotationSpeed = 5;    ///< The share of its turn that the camera makes in a second.
    int skipElementsFactor = 5; ///< The camera flies over every so many checkpoints.
    float cameraYoffset = 20;
    float farClipPlane = 400;
    float fogDensity = 0.01f;
    bool showElementsName = false;
};

using DefaultParkourConfiguration = Korvane::DefaultConfiguration<ParkourConfiguration>;

} // namespace Tamberlo
