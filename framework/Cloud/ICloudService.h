#pragma once

#include "engine/Core/Fields.h"
#include "framework/Infrastructure/Configuration.h"

namespace Korvane
{

/// Values and documents that the game's makers can change without a new build. No read waits: each gives its default
/// until the remote data is there.
class ICloudService
{
public:
    virtual ~ICloudService() = default;

    /// True once the start-up work has ended, with or without data.
    virtual bool Inited() const = 0;
    virtual void Init() = 0;

    /// The record in the key's document, or the default when there is none or it is refused as unsound.
    template <class T>
    T Get(const std::string& key, const DefaultConfiguration<T>& defaultValue)
    {
        std::optional<T> remote;
        ReadDocument(key, [&](const Engine::Json& document, const Engine::FieldContext& context)
                     { remote.emplace(Engine::FromJson<T>(document, context)); });
        return remote ? std::move(*remote) : defaultValue.Read();
    }

    virtual bool Get(const std::string& key, bool defaultValue) const = 0;
    virtual std::string Get(const std::string& key, const std::string& defaultValue) const = 0;
    /// A literal would otherwise be taken for a bool.
    std::string Get(const std::string& key, const char* defaultValue) const
    {
        return Get(key, std::string(defaultValue));
    }
    virtual float Get(const std::string& key, float defaultValue) const = 0;
    virtual int Get(const std::string& key, int defaultValue) const = 0;
    virtual double Get(const std::string& key, double defaultValue) const = 0;

protected:
    using DocumentReader = std::function<void(const Engine::Json&, const Engine::FieldContext&)>;

private:
    /// Hands the key's document to `read`, if there is one, and logs what either finds wrong with it.
    virtual void ReadDocument(const std::string& key, const DocumentReader& read) = 0;
};

} // namespace Korvane
