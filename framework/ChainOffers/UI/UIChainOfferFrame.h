/*
 * Shows one reward of a chain as claimed, next or still to come. `Describe` links the parts by
 * their field names, and `Init` dresses them for a reward and its state.
 */
#pragma once

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "framework/Rewards/UI/UIRewardFrame.h"

namespace Korvane
{

enum class ChainOfferFrameVisualType
{
    CLAIMED,
    NEXT,
    UNCLAIMED
};

class UIChainOfferFrame final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("rewardFrame", _rewardFrame)("nextRewardTitle", _nextRewardTitle)("claimedVisual", _claimedVisual);
        fields("background", _background)("defaultBackground", _defaultBackground)("nextBackground", _nextBackground);
    }

    void Init(const Reward& reward, ChainOfferFrameVisualType type)
    {
        // UNCLAIMED has no mark of its own: it is the default background with both extras hidden.
        const bool next = type == ChainOfferFrameVisualType::NEXT;
        _rewardFrame->Init(reward);
        _claimedVisual->SetActive(type == ChainOfferFrameVisualType::CLAIMED);
        _nextRewardTitle->SetActive(next);
        _background->SetSprite(next ? _nextBackground : _defaultBackground);
        // The scale is set back to 1 explicitly, since the same frame may have been the next one,
        // at 1.1, when the screen was last opened.
        GetObject().SetLocalScale(Engine::Vec3{next ? 1.1f : 1});
    }

private:
    Engine::Handle<UIRewardFrame> _rewardFrame;
    Engine::Handle<Engine::Object> _nextRewardTitle;
    Engine::Asset<Engine::Sprite> _defaultBackground;
    Engine::Asset<Engine::Sprite> _nextBackground;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Object> _claimedVisual;
};

} // namespace Korvane
