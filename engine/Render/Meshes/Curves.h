#pragma once

#include "engine/Core/MathTypes.h"

#include <algorithm>

// How the builders of shapes cut curves into steps.
namespace Engine::Curves
{

/// Below this, four smooth-shaded sides pass for round.
inline constexpr float ThreadRadius = 0.03f;

inline float Share(std::size_t part, std::size_t whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

inline Vec2 OnCircle(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

inline std::size_t SidesOf(float radius, float fineness)
{
    const float sides = std::min(36 * std::sqrt(radius), 44.0f) * fineness;
    return static_cast<std::size_t>(std::clamp(std::round(sides / 2) * 2, radius < ThreadRadius ? 4.0f : 6.0f, 64.0f));
}

/// The steps of a rounded right angle. Smooth shading hides more on an edge than on a silhouette.
inline std::size_t StepsOf(float radius, float fineness)
{
    return std::max<std::size_t>(SidesOf(radius, fineness) / 6, 1);
}

} // namespace Engine::Curves
