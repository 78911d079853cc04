/*
 * Shows one chance as a title with a percentage and a set of item frames below it. A group needs
 * Construct before Init, because the title is translated through the localization stored there.
 * Init writes the title, and each Add spawns one frame under the frames parent and passes it the
 * item at once. The frame copies the item's look into its own graphics and keeps no reference to
 * the item.
 */
#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Localization/Localization.h"
#include "engine/Scene/Spawner.h"
#include "engine/Scene/Template.h"
#include "framework/Chances/Data/ChanceItem.h"

#include <fmt/format.h>

namespace Korvane
{

class UIChanceFrame final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("background", _background)("amountMesh", _amountMesh)("icon", _icon);
        fields("rarityBackgroundMap", _rarityBackgroundMap);
    }

    void Init(const ChanceItem& item)
    {
        // The lookup throws std::out_of_range for a rarity with no entry, so the described map has
        // to cover each rarity that an item can carry.
        _background->SetSprite(_rarityBackgroundMap.at(item.Rarity));
        _amountMesh->SetText(item.AmountText);
        _icon->SetSprite(item.Icon);
    }

private:
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Text> _amountMesh;
    Engine::Handle<Engine::Image> _icon;
    std::map<Rarity, Engine::Asset<Engine::Sprite>> _rarityBackgroundMap;
};

/// The items of one chance, under a title that names it.
class UIChanceGroup final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("titleMesh", _titleMesh)("titleTerm", _titleTerm)("framesParent", _framesParent)("frameTemplate",
                                                                                                _frameTemplate);
    }
    void Construct(Engine::Localization& localization) { _localization = &localization; }

    void Init(float chance)
    {
        // The number is printed as given, so it must already be in percent: 12.5 reads "12.50%",
        // while 0.125 would read "0.12%" or thereabouts.
        _titleMesh->SetText(fmt::format("{0} {1:.2f}%", _localization->Translate(_titleTerm), chance));
    }
    void Add(const ChanceItem& item)
    {
        GetSpawner().Spawn<UIChanceFrame>(_frameTemplate, {.parent = _framesParent.Get()}).Init(item);
    }

private:
    Engine::Handle<Engine::Text> _titleMesh;
    std::string _titleTerm;
    Engine::Handle<Engine::Object> _framesParent;
    Engine::Asset<Engine::Template> _frameTemplate;
    Engine::Localization* _localization = nullptr;
};

} // namespace Korvane
