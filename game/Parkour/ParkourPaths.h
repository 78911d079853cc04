/*
 * Keeps the run's resource paths and pool ids in one place, so that the code which registers a
 * pool and the code which asks for it share one constant. Paths say what to load and ids say which
 * pool is meant; ParkourEntryPoint brings the two together when it creates the pools.
 */
#pragma once

#include <string_view>

namespace Tamberlo
{

namespace ParkourPaths
{
// Paths carry no file extension. They are plain text to the compiler, so a moved asset shows up
// only when it is loaded.
inline constexpr std::string_view CoinCollectedVfx = "Tamberlo/Prefabs/VFX/Coin Collected VFX";
inline constexpr std::string_view GemCollectedVfx = "Tamberlo/Prefabs/VFX/Gem Collected VFX";
inline constexpr std::string_view CoinTemplate = "Tamberlo/Prefabs/Currency/Coin Prefab";
inline constexpr std::string_view GemTemplate = "Tamberlo/Prefabs/Currency/Gem Prefab";
inline constexpr std::string_view GemMeshes = "Tamberlo/Prefabs/Currency/GemMeshes";
inline constexpr std::string_view PlayerFinishedVfx = "Tamberlo/Prefabs/VFX/Player Finished VFX";
inline constexpr std::string_view PlayerFailedVfx = "Tamberlo/Prefabs/VFX/Player Failed VFX";
inline constexpr std::string_view PlayerSpawnedVfx = "Tamberlo/Prefabs/VFX/Player Spawned VFX";
inline constexpr std::string_view PlayerFlyVfx = "Tamberlo/Prefabs/VFX/Player Fly VFX";
inline constexpr std::string_view PresentOpenVfx = "Tamberlo/Prefabs/Presents/Present Open VFX";
inline constexpr std::string_view PresentTemplate = "Tamberlo/Prefabs/Presents/Present Prefab";
inline constexpr std::string_view PresentMeshes = "Tamberlo/Prefabs/Presents/Meshes";
inline constexpr std::string_view UiSkinPickButton = "Tamberlo/Prefabs/UI/UI Skin Pick Button";
inline constexpr std::string_view ParkourFollowBot = "Tamberlo/Prefabs/Bots/Parkour Bot";
inline constexpr std::string_view ParkourLittleCheckpoint = "Tamberlo/Prefabs/Level/Little Checkpoint";
// A folder, not a single template: GetLevelElements loads the templates under it and keeps the
// level elements.
inline constexpr std::string_view ParkourElements = "Tamberlo/Level Elements";
inline constexpr std::string_view ParkourDebugLevelElementName = "Tamberlo/Prefabs/Debug/Debug Element Name";
inline constexpr std::string_view ParkourCutsceneScreen = "Tamberlo/Prefabs/UI/Cutscene UI";
} // namespace ParkourPaths

namespace ParkourPoolIds
{
// Each id shares its constant's name with a path above. Ids must differ from one another, or two
// pools would claim the same key. As these are character pointers, == compares addresses, not
// text.
inline constexpr const char* CoinCollectedVfx = "coin_collected_vfx";
inline constexpr const char* GemCollectedVfx = "gem_collected_vfx";
inline constexpr const char* PlayerFinishedVfx = "player_finished_vfx";
inline constexpr const char* PlayerFailedVfx = "player_failed_vfx";
inline constexpr const char* PlayerSpawnedVfx = "player_spawned_vfx";
inline constexpr const char* PlayerFlyVfx = "player_fly_vfx";
inline constexpr const char* PresentOpenVfx = "present_open_vfx";
inline constexpr const char* UiSkinPickButton = "ui_skin_pick_button";
} // namespace ParkourPoolIds

} // namespace Tamberlo
