#pragma once

#include "engine/Assets/Assets.h"

namespace Engine
{

/// Spells out a template file's nested templates, parameters, styles, overrides and repetitions, leaving only plain
/// objects. An object that came from a file keeps that file's path under "template".
class TemplateExpander
{
public:
    explicit TemplateExpander(Assets& assets) : _assets(assets) {}

    Json ExpandFile(const std::string& path, const Json* arguments = nullptr);

private:
    /// Lays what an author wrote over an expanded object: its template, then its styles, then its own keys.
    void Apply(Json& object, const Json& layer);
    void ApplyStyles(Json& object, const Json& names);
    void ApplyOverrides(Json& object, const Json& overrides);
    void AddChild(Json& parent, const Json& child);
    void AddRepeated(Json& parent, const Json& child, const Json& repeat);
    void Enter(const std::string& source);
    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

    Assets& _assets;
    /// The files and styles being expanded, outermost first.
    std::vector<std::string> _sources;
};

} // namespace Engine
