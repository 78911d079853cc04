/*
 * Answers both steps of a review at once, before returning, so the subscriptions it hands back are
 * empty. The store address travels from the first step to the second as the review's token.
 */
#include "services/Review/StorePageReview.h"

#include "engine/Device/Device.h"
#include "services/BuildSettings.h"

namespace Services
{

StorePageReview::StorePageReview(const BuildSettings& build, const Engine::Device& device)
    : _storeUrl(build.storeUrl), _device(device)
{
}

Engine::Subscription StorePageReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer)
{
    onAnswer(ReviewInfo{_storeUrl});
    return {};
}

Engine::Subscription StorePageReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> onFinished)
{
    _device.OpenWebAddress(info.token);
    onFinished();
    return {};
}

} // namespace Services
