/*
 * Turns the JSON that `TemplateExpander` has spelt out into a `Template` tree. `ReadNode` sorts an
 * object's members by key: children recurse, keys with a capital are components, and the remainder
 * are read as the object's own properties. Values are moved out of the JSON, which is used up on
 * the way.
 */
#include "engine/Scene/Template.h"

#include "engine/Scene/TemplateExpander.h"

#include <algorithm>

namespace Engine
{
namespace
{

void ReadComponents(Template& node, const std::string& type, Json& fields)
{
    // An array gives several components of one type: "Light": [{}, {}] adds two.
    if (!fields.IsArray())
        node.components.push_back({type, std::move(fields)});
    else
        for (Json& each : fields.AsArray())
            node.components.push_back({type, std::move(each)});
}

Template ReadNode(Json& expanded, const std::string& outerFile)
{
    Template node;
    node.file = outerFile;
    // Inside `Scenes/Main`, a child placed from `UI/Button` gets "Scenes/Main > UI/Button", which
    // its own children inherit.
    if (const Json* origin = expanded.Find("template"))
        node.file += " > " + origin->AsString();

    Json properties = Json::Object{};
    for (auto& [key, value] : expanded.AsObject())
        if (key == "children")
            for (Json& child : value.AsArray())
                node.children.push_back(ReadNode(child, node.file));
        else if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())))
            ReadComponents(node, key, value);
        else if (key != "template")
            properties[key] = std::move(value);

    const FieldContext context{.file = node.file};
    const Json* name = properties.Find("name");
    const Field field(context, properties, name && name->IsString() ? name->AsString() : std::string_view());
    Fields fields(field);
    fields("name", node.name)("tag", node.tag)("active", node.active);
    fields("position", node.position)("rotation", node.rotation)("scale", node.scale);
    fields.Finish();
    if (node.name.empty())
        node.name = node.components.empty() ? "Object" : node.components.back().type;
    return node;
}

} // namespace

std::unique_ptr<Template> Template::Load(Assets& assets, const std::string& path)
{
    Json expanded = TemplateExpander(assets).ExpandFile(path);
    // The root's origin is the very path passed on below; left in, `file` would read "path >
    // path".
    expanded.Erase("template");
    return std::make_unique<Template>(ReadNode(expanded, path));
}

std::optional<Vec3> Template::PositionOf(std::string_view descendant) const
{
    std::optional<Vec3> local;
    for (const Template& child : children)
        if (!local && child.name == descendant)
            local = child.position;
    for (const Template& child : children)
        if (!local)
            local = child.PositionOf(descendant);
    // The offset is scaled, turned, then shifted. On one axis and unrotated, position 1, scale 2
    // and a child at 3 give 1 + 3 * 2 = 7.
    return local ? std::optional(position + rotation * (*local * scale)) : std::nullopt;
}

bool Template::Has(std::string_view componentType) const
{
    return std::any_of(components.begin(), components.end(),
                       [&](const ComponentFields& component) { return component.type == componentType; });
}

} // namespace Engine
