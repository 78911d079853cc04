#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Linker.h"
#include "framework/Rewards/Data/Reward.h"

namespace Korvane
{

/// The tile that shows a reward: its icon and amount on the colour of its rarity.
class UIRewardFrame final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("rarityVisualMap", _rarityVisualMap)("amountMesh", _amountMesh)("icon", _icon);
    }

    void Init(const Reward& reward)
    {
        _icon->SetSprite(reward.Icon());
        _amountMesh->SetText(reward.AmountText());
        for (const auto& [rarity, visual] : _rarityVisualMap)
            visual->SetActive(rarity == reward.GetRarity());
    }

private:
    std::map<Rarity, Engine::Handle<Engine::Object>> _rarityVisualMap;
    Engine::Handle<Engine::Text> _amountMesh;
    Engine::Handle<Engine::Image> _icon;
};

} // namespace Korvane
