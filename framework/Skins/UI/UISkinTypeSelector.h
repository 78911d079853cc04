#pragma once

#include "engine/Canvas/Controls/ScrollList.h"
#include "engine/Canvas/Rect.h"
#include "engine/Scene/Spawner.h"
#include "framework/Skins/UI/UISkinTypePickButton.h"

namespace Korvane
{

/// Fills its object with a tab for each slot. Where the tabs lie in a list too short for them all, the list glides to
/// show the chosen one with a part of its neighbours, so that a player sees there are more.
class UISkinTypeSelector final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("screen", _screen).Required("buttonTemplate", _buttonTemplate)("categories", _categories);
        fields("list", _list)("revealMargin", _revealMargin);
    }

private:
    void OnCreate() override
    {
        for (const SkinTypeCategoryVisual& category : _categories)
        {
            auto& tab = GetSpawner().Spawn<UISkinTypePickButton>(_buttonTemplate, {.parent = &GetObject()});
            tab.Init(*_screen, category);
            _tabs.emplace_back(category.SkinType, &tab.GetObject().Require<Engine::Rect>());
        }
        if (_list)
            Listen(_screen->CurrentSelectedType, [this] { ShowChosenTab(); });
    }

    void ShowChosenTab()
    {
        const std::optional<SkinSlot> chosen = _screen->CurrentSelectedType.Value();
        for (const auto& [slot, rect] : _tabs)
            if (chosen == slot && rect)
                _list->GlideTo(_list->PositionShowing(*rect, _revealMargin));
    }

    Engine::Handle<UISkinsScreen> _screen;
    Engine::Asset<Engine::Template> _buttonTemplate;
    std::vector<SkinTypeCategoryVisual> _categories;
    Engine::Handle<Engine::ScrollList> _list;
    /// Canvas units of the tabs beside the chosen one that come into view with it.
    float _revealMargin = 0;
    std::vector<std::pair<SkinSlot, Engine::Handle<Engine::Rect>>> _tabs;
};

} // namespace Korvane
