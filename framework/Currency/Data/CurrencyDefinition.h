#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Template.h"

namespace Engine
{
class Fields;
struct Sprite;
} // namespace Engine

namespace Korvane
{

namespace KorvaneCurrencies
{
/// The token that is spent instead of watching a rewarded ad.
inline constexpr const char* SkipAds = "skip_ad";
} // namespace KorvaneCurrencies

struct CurrencyDefinition
{
    void Describe(Engine::Fields& fields);

    /// Also the name of its inline sprite in texts.
    std::string id;
    Engine::Asset<Engine::Sprite> icon;
    Engine::Asset<Engine::Template> collectable;
};

} // namespace Korvane
