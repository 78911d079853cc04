#pragma once

#include "engine/Assets/Assets.h"
#include "framework/Infrastructure/Configuration.h"

namespace Korvane
{

/// The shipped default of a record.
template <class T>
class DefaultConfiguration
{
public:
    explicit DefaultConfiguration(Engine::Assets& assets) : _assets(assets) {}

    /// A copy of the caller's own, so that nothing the game does to it reaches the default.
    T Read() const { return _assets.Read<T>(T::DefaultPath); }

private:
    Engine::Assets& _assets;
};

} // namespace Korvane
