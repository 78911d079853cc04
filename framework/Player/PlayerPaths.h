/*
 * Names the assets of the player's jump and step effects, which CreatePlayerEffectPools pairs with
 * pool ids.
 */
#pragma once

#include <string_view>

namespace Korvane::PlayerPaths
{

inline constexpr std::string_view PlayerJumpVfx = "Player/VFX/Player Jump VFX";
inline constexpr std::string_view PlayerDoubleJumpVfx = "Player/VFX/Player Double Jump VFX";
inline constexpr std::string_view PlayerStepVfx = "Player/VFX/Player Step VFX";

} // namespace Korvane::PlayerPaths
