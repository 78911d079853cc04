#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Assets/Assets.h"
#include "engine/Core/Fields.h"
#include "engine/Scene/Template.h"

namespace Korvane
{

/// The screens of one layer: an object from each template's path to its screen id, in drawing order.
struct ScreenIdList
{
    friend void Transfer(const Engine::Field& field, ScreenIdList& list)
    {
        for (const auto& [path, id] : field.Members())
        {
            auto& [source, name] = list.entries.emplace_back();
            Transfer(field.Member(path, Engine::Json(path)), source);
            Transfer(field.Member(path, id), name);
        }
    }

    std::vector<std::pair<Engine::Asset<Engine::Template>, std::string>> entries;
};

struct UILayer
{
    void Describe(Engine::Fields& fields) { fields("ScreenIdMap", ScreenIdMap).Required("layer", layer); }

    ScreenIdList ScreenIdMap;
    int layer = 0;
};

/// The screens that a scene brings with it.
struct UISceneContext
{
    void Describe(Engine::Fields& fields) { fields.Required("HUD", HUD)("Layers", Layers); }

    Engine::Asset<Engine::Template> HUD;
    std::vector<UILayer> Layers;
};

} // namespace Korvane
