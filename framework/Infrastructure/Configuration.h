#pragma once

#include "engine/Core/TypeId.h"

#include <memory>

namespace Korvane
{

/// Marks a configuration record. Its `Describe` is also its soundness check, for its default and for a remote
/// document alike, and `DefaultPath` names the asset that holds its default.
struct IConfiguration
{
    virtual ~IConfiguration() = default;
};

/// The shipped default of a record; `DefaultConfiguration.h` has it.
template <class T>
class DefaultConfiguration;

/// Owns the record in force of each type.
class IConfigurationProvider
{
public:
    virtual ~IConfigurationProvider() = default;

    /// Replaces, and frees, an earlier record of that type.
    template <class T>
    T& Register(T configuration)
    {
        Store(Engine::TypeOf<T>(), std::make_unique<T>(std::move(configuration)));
        return Get<T>();
    }

    /// Throws for a type that was never registered.
    template <class T>
    T& Get() const
    {
        return static_cast<T&>(Stored(Engine::TypeOf<T>()));
    }

private:
    virtual void Store(Engine::TypeId type, std::unique_ptr<IConfiguration> configuration) = 0;
    virtual IConfiguration& Stored(Engine::TypeId type) const = 0;
};

} // namespace Korvane
