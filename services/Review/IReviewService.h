#pragma once

#include "engine/Core/Signal.h"

#include <optional>
#include <string>

namespace Services
{

/// What a review service hands out to start one review with; only that service knows what it means.
struct ReviewInfo
{
    std::string token;
};

/// Lets the player review the game. A callback is called once, perhaps before its operation returns, and never after
/// its subscription has been dropped.
class IReviewService
{
public:
    virtual ~IReviewService() = default;

    /// The answer is none on an error.
    virtual Engine::Subscription RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) = 0;
    virtual Engine::Subscription LaunchReviewFlow(const ReviewInfo& info, std::function<void()> onFinished) = 0;
};

} // namespace Services
