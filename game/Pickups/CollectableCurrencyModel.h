/*
 * Loads the coin and gem templates and the gem meshes through the asset provider, and keeps them
 * in public fields for other code to read.
 */
#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Container/Lifecycle.h"
#include "engine/Render/Meshes/Mesh.h"
#include "engine/Scene/Template.h"
#include "framework/AssetManagement/AssetProvider.h"
#include "game/Parkour/ParkourPaths.h"

namespace Tamberlo
{

/// What may jump out of a present.
class CollectableCurrencyModel final : public Engine::IStartable
{
public:
    explicit CollectableCurrencyModel(Korvane::IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    // Readers must come after this: until it has run, the mesh list is empty and neither prefab
    // has been loaded.
    void Start() override
    {
        GemMeshes = _assetProvider.LoadAll<Engine::Mesh>(ParkourPaths::GemMeshes);
        CoinPrefab = _assetProvider.Load(ParkourPaths::CoinTemplate);
        GemPrefab = _assetProvider.Load(ParkourPaths::GemTemplate);
    }

    Engine::Asset<Engine::Template> CoinPrefab;
    Engine::Asset<Engine::Template> GemPrefab;
    std::vector<Engine::Asset<Engine::Mesh>> GemMeshes;

private:
    const Korvane::IAssetProvider& _assetProvider;
};

} // namespace Tamberlo
