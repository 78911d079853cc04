#pragma once

#include "engine/Device/IStorage.h"

namespace Engine
{

/// Storage in the browser's own, an item for each file. The page tells the player when the browser refuses it.
class LocalStorage final : public IStorage
{
public:
    bool Exists(const std::string& name) override { return Read(name).has_value(); }
    std::optional<std::string> Read(const std::string& name) override;
    void Replace(const std::string& name, std::string_view text) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& name, const std::string& newName) override;
};

} // namespace Engine
