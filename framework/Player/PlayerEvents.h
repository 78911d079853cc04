#pragma once

// Messages of the root scope.
namespace Korvane
{

/// A coin or a gem was picked up.
struct CoinCollectedEvent
{
};

/// Turns the locked camera to look along the world's +z.
struct ResetCameraRotationEvent
{
};

} // namespace Korvane
