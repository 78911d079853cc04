#pragma once

#include "engine/Scene/Spawner.h"
#include "framework/Skins/UI/UISkinTypePickButton.h"

namespace Korvane
{

/// Fills its object with a tab for each slot.
class UISkinTypeSelector final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("screen", _screen).Required("buttonTemplate", _buttonTemplate)("categories", _categories);
    }

private:
    void OnCreate() override
    {
        for (const SkinTypeCategoryVisual& category : _categories)
            GetSpawner()
                .Spawn<UISkinTypePickButton>(_buttonTemplate, {.parent = &GetObject()})
                .Init(*_screen, category);
    }

    Engine::Handle<UISkinsScreen> _screen;
    Engine::Asset<Engine::Template> _buttonTemplate;
    std::vector<SkinTypeCategoryVisual> _categories;
};

} // namespace Korvane
