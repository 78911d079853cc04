#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Container/ScopeStack.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"

namespace Engine
{

class Object;
class World;

/// Replaces the current scene by another. A scene is the template `Scenes/<name>`.
class Scenes
{
public:
    Scenes(World& world, Assets& assets, ScopeStack& scopes);

    static std::string PathOf(std::string_view name) { return "Scenes/" + std::string(name); }

    /// Begins a load, which takes effect between frames. A scene that cannot be read is logged and ends the load.
    void Load(std::string name);
    bool IsLoading() const { return _loading.has_value(); }
    /// From 0 to 1 during a load.
    float Progress() const { return _content ? 0.5f : 0.0f; }

    const std::string& ActiveName() const { return _activeName; }
    Object* ActiveRoot() const { return _activeRoot.Get(); }

    /// Builds the active scene's scope, which ends when the scene is unloaded, after the scene's objects.
    Scope& OpenScope(const ScopeStack::Configure& configure);

    /// Takes a load one step further; the application calls it at the end of each frame.
    void Advance();

private:
    void Replace();

    World& _world;
    Assets& _assets;
    ScopeStack& _scopes;
    std::optional<std::string> _loading;
    Asset<Template> _content;
    std::string _activeName;
    Handle<Object> _activeRoot;
    bool _hasScope = false;
};

} // namespace Engine
