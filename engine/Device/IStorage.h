#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace Engine
{

struct StorageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// The player's own files, by plain name, kept between launches. An operation that fails throws `StorageError`.
class IStorage
{
public:
    virtual ~IStorage() = default;

    virtual bool Exists(const std::string& name) = 0;
    /// None when there is no such file.
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    /// Whenever it fails or is cut short, the file holds either all of the old text or all of the new.
    virtual void Replace(const std::string& name, std::string_view text) = 0;
    /// Quick, and makes no such promise: a cut may leave part of the text.
    virtual void Append(const std::string& name, std::string_view text) = 0;
    virtual void Rename(const std::string& name, const std::string& newName) = 0;
};

} // namespace Engine
