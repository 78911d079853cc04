/*
 * Swaps scenes over successive frames: a requested name waits in `_loading`, one `Advance` reads
 * its template into `_content`, and the next unloads the old scene and spawns the new one. An
 * exception from either step is logged and ends the load.
 */
#include "engine/Scene/Scenes.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Spawner.h"
#include "engine/Scene/World.h"

namespace Engine
{

Scenes::Scenes(World& world, Assets& assets, ScopeStack& scopes) : _world(world), _assets(assets), _scopes(scopes) {}

void Scenes::Load(std::string name)
{
    _loading = std::move(name);
    // A load begun during another starts over with reading.
    _content = {};
}

Scope& Scenes::OpenScope(const ScopeStack::Configure& configure)
{
    if (std::exchange(_hasScope, true))
        throw std::logic_error("a scene has one scope");
    return _scopes.Push(configure);
}

void Scenes::Advance()
{
    if (!_loading)
        return;
    try
    {
        // Reading and building each get a frame of their own, so that the loading view keeps moving.
        if (!_content)
        {
            _content = _assets.Load<Template>(PathOf(*_loading));
            return;
        }
        Replace();
    }
    catch (const std::exception& error)
    {
        _world.GetLog().Error(error.what());
    }
    _loading.reset();
    _content = {};
}

void Scenes::Replace()
{
    // Objects must not outlive their scope, so they go before it is popped. The new root then uses
    // the scope beneath.
    _world.UnloadScene(_hasScope ? &_scopes.Top() : nullptr);
    if (std::exchange(_hasScope, false))
        _scopes.Pop();
    _activeName = *_loading;
    _activeRoot = &Spawner(_world, _scopes.Top()).Spawn(_content);
}

} // namespace Engine
