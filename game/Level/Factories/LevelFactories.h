#pragma once

#include "engine/Scene/Object.h"
#include "engine/Scene/Spawner.h"

namespace Tamberlo
{

class BigCheckpoint;
class CoinMiniGame;
class CollectableCurrency;
class LevelCheckpoint;
class LevelElement;

/// Makes pieces of one kind, injected by the parkour scene's scope.
template <class Piece>
class PieceFactory
{
public:
    explicit PieceFactory(const Engine::Spawner& container) : _container(container) {}

    Piece& Get(const Engine::Asset<Engine::Template>& source, Engine::Vec3 position, Engine::Quat rotation) const
    {
        return _container.Spawn<Piece>(source, {.position = position, .rotation = rotation});
    }

    /// In its template's pose under the parent; with none, at the top level.
    Piece& Get(const Engine::Asset<Engine::Template>& source, Engine::Object* parent) const
    {
        return _container.Spawn<Piece>(source, {.parent = parent});
    }

private:
    Engine::Spawner _container;
};

using LevelCheckpointFactory = PieceFactory<LevelCheckpoint>;
using LevelElementFactory = PieceFactory<LevelElement>;
using BigCheckpointFactory = PieceFactory<BigCheckpoint>;
using CollectableCurrencyFactory = PieceFactory<CollectableCurrency>;
using CoinMiniGameFactory = PieceFactory<CoinMiniGame>;

} // namespace Tamberlo
