#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Assets/Assets.h"
#include "engine/Scene/Template.h"

namespace Korvane
{

/// The packaged resources by path. A path that names nothing yields none.
class AssetProvider
{
public:
    explicit AssetProvider(Engine::Assets& assets) : _assets(assets) {}

    template <class T = Engine::Template>
    Engine::Asset<T> Load(std::string_view path) const
    {
        return _assets.Find<T>(path);
    }

    template <class T>
    std::vector<Engine::Asset<T>> LoadAll(std::string_view folder) const
    {
        return _assets.LoadAll<T>(folder);
    }

private:
    Engine::Assets& _assets;
};

/// Its operations are templates and cannot be virtual, so the class is its own interface.
using IAssetProvider = AssetProvider;

} // namespace Korvane
