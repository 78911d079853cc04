#pragma once

#include "engine/Core/Signal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Korvane
{

/// A stored text may be null.
using SavedString = std::optional<std::string>;

/// Everything the game keeps between launches. Each type has keys of its own, and nothing is written until `Save`.
class ISavingService
{
public:
    virtual ~ISavingService() = default;

    /// The moment for a model to copy its state into the document.
    virtual const Engine::Signal<>& OnBeforeSave() const = 0;

    /// Once, before any model reads a value. From then on every pause and resume of the application saves.
    virtual void Load() = 0;
    virtual void Save() = 0;
    /// Also drops every `OnBeforeSave` listener, so that the models do not write their old state back.
    virtual void ResetSave() = 0;

    virtual std::optional<int> TryGetInt(const std::string& key) const = 0;
    virtual std::optional<bool> TryGetBool(const std::string& key) const = 0;
    virtual std::optional<float> TryGetFloat(const std::string& key) const = 0;
    virtual std::optional<SavedString> TryGetString(const std::string& key) const = 0;
    virtual std::optional<std::int64_t> TryGetLong(const std::string& key) const = 0;

    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, SavedString value) = 0;
};

} // namespace Korvane
