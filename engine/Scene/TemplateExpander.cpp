/*
 * Flattens templates, styles, overrides and repetitions into one plain JSON object. `ExpandFile`
 * fills a copy of a file's text with its parameters and hands it to `Apply`, which builds an
 * object in layers, going back to `ExpandFile` for a nested template and to `AddChild` for each
 * child. `_sources` holds the files and styles being expanded, outermost first; it reveals a
 * source that contains itself and prefixes error messages. It is not unwound when something
 * throws, so use a fresh expander for each load.
 */
#include "engine/Scene/TemplateExpander.h"

#include "engine/Core/Math.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{
namespace
{

/// A template as written, kept because other templates place it many times.
struct TemplateText
{
    static std::unique_ptr<TemplateText> Load(Assets& assets, const std::string& path)
    {
        return std::make_unique<TemplateText>(TemplateText{assets.ReadJson(path)});
    }

    Json json;
};

struct Repeat
{
    int count = 1;
    /// What each copy adds to the one before.
    Vec3 position{0};
    Vec3 rotation{0};
    /// How far each copy is swung further about its parent's origin.
    Vec3 orbit{0};

    void Describe(Fields& fields)
    {
        fields.Required("count", count)("position", position)("rotation", rotation)("orbit", orbit);
    }
};

/// Objects merge member by member, null removes a member, and anything else replaces it.
void Merge(Json& target, std::string_view key, const Json& value)
{
    // Merging {"Light": {"range": null, "tint": 2}} into {"Light": {"range": 5, "tint": 1}} leaves
    // {"Light": {"tint": 2}}.
    Json* existing = target.Find(key);
    if (value.IsNull())
        target.Erase(key);
    else if (existing && existing->IsObject() && value.IsObject())
        for (const auto& member : value.AsObject())
            Merge(*existing, member.first, member.second);
    else
        target[key] = value;
}

Json* FindDescendant(Json& object, std::string_view path)
{
    Json* children = object.Find("children");
    if (!children)
        return nullptr;
    // "A/B" takes the first child named A, then looks for B at any depth below it. Direct children
    // are tried before deeper ones.
    const std::size_t slash = path.find('/');
    for (Json& child : children->AsArray())
        if (const Json* name = child.Find("name"); name && *name == Json(path.substr(0, slash)))
            return slash == std::string_view::npos ? &child : FindDescendant(child, path.substr(slash + 1));
    for (Json& child : children->AsArray())
        if (Json* match = FindDescendant(child, path))
            return match;
    return nullptr;
}

} // namespace

Json TemplateExpander::ExpandFile(const std::string& path, const Json* arguments)
{
    const Asset<TemplateText> text = _assets.Find<TemplateText>(path);
    if (!text)
        Fail("template", fmt::format("there is no template \"{}\"", path));
    Enter(path);

    // A copy, because the loaded text is shared by all who place the template.
    Json written = text->json;
    Json parameters = Json::Object{};
    if (const Json* declared = written.Find("parameters"))
        parameters = *declared;
    if (!written.IsObject() || !parameters.IsObject() || (arguments && !arguments->IsObject()))
        Fail("parameters", "expected an object");
    for (const auto& parameter : parameters.AsObject())
        if (_assets.IsConstant(parameter.first))
            Fail("parameters", fmt::format("\"{}\" is already one of the theme's constants", parameter.first));
    if (arguments)
        for (const auto& [name, value] : arguments->AsObject())
        {
            if (!parameters.Find(name))
                Fail("with", fmt::format("there is no parameter \"{}\"", name));
            parameters[name] = value;
        }
    // Removed, or `Apply` would merge the declarations into the object as a member.
    written.Erase("parameters");
    SubstituteConstants(written, parameters);

    Json object = Json::Object{};
    Apply(object, written);
    // `written` is asked because `object` may already have a nested template's name, which the
    // file's own replaces. "UI/Close" becomes "Close"; a path without a slash is used whole.
    if (!written.Find("name"))
        object["name"] = path.substr(path.rfind('/') + 1);
    // Set last, as a nested template has left its own path here.
    object["template"] = path;
    _sources.pop_back();
    return object;
}

void TemplateExpander::Apply(Json& object, const Json& layer)
{
    // Follows the member being handled, so that the catch below can name it.
    std::string_view key = "children";
    try
    {
        const Json::Object& members = layer.AsObject();
        // Replaces the object outright, so it has to come first. Styles go on top, then the
        // layer's own members: 1 from the template, 2 from a style and 3 from the layer give 3.
        if (const Json* path = layer.Find(key = "template"))
            object = ExpandFile(path->AsString(), layer.Find("with"));
        else if (layer.Find("with"))
            Fail("with", "needs a template");
        if (const Json* styles = layer.Find(key = "style"))
            ApplyStyles(object, *styles);

        for (const auto& [name, value] : members)
            if (key = name; key == "children")
                for (const Json& child : value.AsArray())
                    AddChild(object, child);
            else if (key == "overrides")
                ApplyOverrides(object, value);
            else if (key != "template" && key != "with" && key != "style")
                Merge(object, key, value);
    }
    catch (const JsonError& error)
    {
        Fail(key, error.what());
    }
}

void TemplateExpander::ApplyStyles(Json& object, const Json& names)
{
    for (const Json& name : names.IsArray() ? names.AsArray() : Json::Array{names})
    {
        const Json* style = _assets.FindStyle(name.AsString());
        if (!style)
            Fail("style", fmt::format("there is no style \"{}\"", name.AsString()));
        // The prefix keeps a style apart from a template of the same name, which would otherwise
        // count as containing itself.
        Enter("style " + name.AsString());
        Apply(object, *style);
        _sources.pop_back();
    }
}

void TemplateExpander::ApplyOverrides(Json& object, const Json& overrides)
{
    for (const auto& [path, layer] : overrides.AsObject())
    {
        Json* target = FindDescendant(object, path);
        if (!target)
            Fail("overrides", fmt::format("there is no object \"{}\"", path));
        Apply(*target, layer);
    }
}

void TemplateExpander::AddChild(Json& parent, const Json& child)
{
    if (const Json* variants = child.Find("each"))
    {
        for (const Json& variant : variants->AsArray())
        {
            Json copy = child;
            // Left in, it would make the call below recurse without end. That call also handles
            // `repeat`, so two variants with a count of 3 make six children.
            copy.Erase("each");
            for (const auto& [key, value] :
                 variant.IsArray() ? Json::Object{{"position", variant}} : variant.AsObject())
                Merge(copy, key, value);
            AddChild(parent, copy);
        }
        return;
    }
    if (const Json* repeat = child.Find("repeat"))
        return AddRepeated(parent, child, *repeat);

    Json object = Json::Object{};
    Apply(object, child);
    if (!parent.Find("children"))
        parent["children"] = Json(Json::Array{});
    parent["children"].AsArray().push_back(std::move(object));
}

void TemplateExpander::AddRepeated(Json& parent, const Json& child, const Json& repeat)
{
    const std::string file = _sources.back();
    const auto read = [&](const Json& object, std::string_view key, auto value)
    {
        if (const Json* source = object.Find(key))
            Transfer(Field({.file = file}, *source, key), value);
        return value;
    };
    const auto step = FromJson<Repeat>(repeat, {.file = file});

    Json single = child;
    single.Erase("repeat");
    for (int i = 0; i < step.count; ++i)
    {
        // `each` and `repeat` are both resolved by now, so this appends exactly one child.
        // `back()` is that copy, complete with what its template and styles gave it.
        AddChild(parent, single);
        Json& copy = parent["children"].AsArray().back();
        const auto times = static_cast<float>(i);
        const Quat orbit = FromEuler(step.orbit * times);
        // The first copy keeps its own pose. An own x of 1 and a step of 2 put three copies at 1,
        // 3 and 5; the orbit then turns that point about the parent's origin, and the copy's
        // rotation with it.
        copy["position"] = ToJson(orbit * (read(copy, "position", Vec3{0}) + step.position * times));
        copy["rotation"] = ToJson(orbit * FromEuler(read(copy, "rotation", Vec3{0}) + step.rotation * times));
        copy["name"] = fmt::format("{} {}", read(copy, "name", std::string("Object")), i + 1);
    }
}

void TemplateExpander::Enter(const std::string& source)
{
    // Sources are popped when done, so one template may be placed many times side by side; only
    // one still being expanded counts.
    if (std::find(_sources.begin(), _sources.end(), source) != _sources.end())
        Fail("template", fmt::format("\"{}\" contains itself", source));
    _sources.push_back(source);
}

void TemplateExpander::Fail(std::string_view key, std::string_view message) const
{
    throw ContentError(fmt::format("{}: {}: {}", fmt::join(_sources, " > "), key, message));
}

} // namespace Engine
