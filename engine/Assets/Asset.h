#pragma once

#include <string>

namespace Engine
{

/// A loaded asset, or none. `Assets` owns it for the life of the application, so this is copied freely.
template <class T>
class Asset
{
public:
    Asset() = default;
    Asset(const T& asset, const std::string& path) : _asset(&asset), _path(&path) {}

    const T* Get() const { return _asset; }
    const T& operator*() const { return *_asset; }
    const T* operator->() const { return _asset; }
    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const Asset&) const = default;

    /// Its resource path; empty for none.
    std::string Path() const { return _path ? *_path : std::string(); }

private:
    const T* _asset = nullptr;
    const std::string* _path = nullptr;
};

} // namespace Engine
