#pragma once

#include "engine/Assets/Assets.h"

namespace Korvane
{

/// An asset of a configuration record, which a document names by a field such as `icon` or by its companion
/// `iconPath`. Remote documents carry the path alone. It is loaded as the record is read.
template <class T>
class AssetLink
{
public:
    /// A remote document may name a picture that this build lacks, and then shows none; the shipped content may not.
    void Describe(Engine::Fields& fields, const std::string& name)
    {
        const std::string pathName = name + "Path";
        if (fields.IsReading() || asset)
            fields(name, asset);
        fields(pathName, path);
        if (!fields.IsReading() || path.empty())
            return;
        asset = fields.Context().assets->template Find<T>(path);
        fields.Require(pathName, asset || fields.Context().ignoreUnknownKeys, "names no asset");
    }

    void Validate()
    {
        if (asset)
            path = asset.Path();
    }

    /// Whether a game that is given only the path will find the asset.
    bool Loads(Engine::Assets& assets) const { return static_cast<bool>(assets.Find<T>(path)); }
    bool LoadsOrIsUnset(Engine::Assets& assets) const { return !asset || Loads(assets); }
    void PrepareForCloud() { asset = {}; }

    operator const Engine::Asset<T>&() const { return asset; }

    Engine::Asset<T> asset;
    std::string path;
};

} // namespace Korvane
