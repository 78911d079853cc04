#pragma once

#include "engine/Core/Json.h"
#include "engine/Core/MathTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Assets;

/// A hierarchy of objects ready to be spawned, with every nested template, style and repetition spelt out.
/// `docs/content-templates.md` describes the file.
struct Template
{
    struct ComponentFields
    {
        std::string type;
        Json fields;
    };

    static std::unique_ptr<Template> Load(Assets& assets, const std::string& path);

    /// Where the nearest descendant of that name stands, relative to this object's parent.
    std::optional<Vec3> PositionOf(std::string_view descendant) const;
    bool Has(std::string_view componentType) const;

    /// The files it was put together from, outermost first.
    std::string file;
    std::string name;
    std::string tag;
    bool active = true;
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    std::vector<ComponentFields> components;
    std::vector<Template> children;
};

} // namespace Engine
