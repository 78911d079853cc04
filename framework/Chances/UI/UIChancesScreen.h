/*
 * Turns the items in the opening arguments into groups on screen. Open gathers the items by chance
 * in a sorted map, removes the groups of the previous opening, then spawns and fills one group for
 * each distinct chance and scrolls back to the start.
 */
#pragma once

#include "engine/Canvas/Controls/ScrollList.h"
#include "engine/Scene/Linker.h"
#include "framework/Chances/UI/UIChanceGroup.h"
#include "framework/Modules/Utils/TransformUtils.h"

namespace Korvane
{

/// Lists what a random source can give, grouped by equal chance, the least likely first.
class UIChancesScreen final : public UIScreen
{
public:
    void Describe(Engine::Fields& fields) override
    {
        UIScreen::Describe(fields);
        fields("groupTemplate", _groupTemplate)("groupsParent", _groupsParent)("list", _list);
    }

    void Open(const IUIArguments* arguments) override
    {
        UIScreen::Open(arguments);
        const auto* chances = dynamic_cast<const UIChanceScreenArguments*>(arguments);
        // Missing arguments and arguments of another type both end up null here.
        if (!chances)
            return Close();

        // The pointers refer to items inside the arguments and are used only during this call.
        // Keys are compared exactly, so 0.101 and 0.102 make two groups although both titles read
        // 0.10%.
        std::map<float, std::vector<const ChanceItem*>> itemsByChance;
        for (const ChanceItem& item : chances->Items)
            itemsByChance[item.Chance].push_back(&item);

        TransformUtils::ClearChildrens(*_groupsParent);
        for (const auto& [chance, items] : itemsByChance)
        {
            auto& group = GetSpawner().Spawn<UIChanceGroup>(_groupTemplate, {.parent = _groupsParent.Get()});
            group.Init(chance);
            for (const ChanceItem* item : items)
                group.Add(*item);
        }
        _list->JumpToStart();
    }

private:
    Engine::Asset<Engine::Template> _groupTemplate;
    Engine::Handle<Engine::Object> _groupsParent;
    Engine::Handle<Engine::ScrollList> _list;
};

} // namespace Korvane
