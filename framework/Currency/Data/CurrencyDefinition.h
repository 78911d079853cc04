#pragma once

#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Scene/Template.h"

namespace Korvane
{

namespace KorvaneCurrencies
{
/// The token that is spent instead of watching a rewarded ad.
inline constexpr const char* SkipAds = "skip_ad";
} // namespace KorvaneCurrencies

struct CurrencyDefinition
{
    void Describe(Engine::Fields& fields) { fields.Required("id", id)("icon", icon)("collectable", collectable); }

    /// Also the name of its inline sprite in texts.
    std::string id;
    Engine::Asset<Engine::Sprite> icon;
    Engine::Asset<Engine::Template> collectable;
};

} // namespace Korvane
