#pragma once

#include "services/Review/IReviewService.h"

namespace Engine
{
class Device;
}

namespace Services
{

struct BuildSettings;

/// Sends the player to the game's store page, if the build has one.
class StorePageReview final : public IReviewService
{
public:
    StorePageReview(const BuildSettings& build, const Engine::Device& device);

    Engine::Subscription RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) override;
    Engine::Subscription LaunchReviewFlow(const ReviewInfo& info, std::function<void()> onFinished) override;

private:
    std::string _storeUrl;
    const Engine::Device& _device;
};

} // namespace Services
