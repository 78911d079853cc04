#pragma once

#include "engine/Device/IStorage.h"

#include <filesystem>
#include <functional>

namespace Engine
{

/// Storage in a folder on the disk.
class FileStorage final : public IStorage
{
public:
    /// Asked before each call to the system; true makes that call fail as on a full disk. This is how tests break it.
    using Fault = std::function<bool()>;

    /// The folder must exist.
    explicit FileStorage(std::filesystem::path folder, Fault fault = {});

    bool Exists(const std::string& name) override;
    std::optional<std::string> Read(const std::string& name) override;
    void Replace(const std::string& name, std::string_view text) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& name, const std::string& newName) override;

private:
    class OpenFile;

    /// Makes one call to the system and throws when it fails.
    template <class Call>
    auto Attempt(std::string_view verb, const std::filesystem::path& path, Call call) const;

    std::filesystem::path _folder;
    Fault _fault;
};

} // namespace Engine
