#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Assets/AssetPack.h"
#include "engine/Core/Fields.h"
#include "engine/Core/TypeId.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>

namespace Engine
{

/// The packaged content, by resource path: `UI/UI Root` is the file `UI/UI Root.json` in the assets folder. No path
/// leads out of that folder. Broken content throws `ContentError`.
///
/// An asset type is a record with `Describe`, and `void OnLoaded(Assets&)` if it has more to prepare. Any other has
/// `static std::unique_ptr<T> Load(Assets&, const std::string& path)`, and names its files by
/// `static constexpr std::string_view Extension` or, when it comes in several forms, by an array `Extensions`.
///
/// Some files may still be on their way when the game starts, such as the sounds of a page that is downloading them.
/// Such a file exists already, but only a type that can wait for it loads it meanwhile; see `IsArriving`.
///
/// The files may come in a pack instead, as a page downloads them, and are then read where they lie in memory. The
/// folder then holds only the files that arrive later.
class Assets
{
public:
    /// `arrivingFiles` are paths with their extension, such as "Sounds/Music.wav".
    explicit Assets(std::filesystem::path folder, std::vector<std::string> arrivingFiles = {}, AssetPack pack = {});
    ~Assets();

    /// The asset at the path, read on first use; none when there is no such file.
    template <class T>
    Asset<T> Find(std::string_view path)
    {
        const Entry* entry = Cached(TypeOf<T>(), path);
        if (!entry && Exists<T>(path))
            entry = &Keep(TypeOf<T>(), path, path, [&] { return LoadFile<T>(std::string(path)); });
        return entry ? entry->As<T>() : Asset<T>();
    }

    /// The same for an asset that must be there.
    template <class T>
    Asset<T> Load(std::string_view path)
    {
        const Asset<T> asset = Find<T>(path);
        if (!asset)
            throw ContentError(std::string(path) + ": there is no such asset");
        return asset;
    }

    /// Every asset directly in a folder, by name.
    template <class T>
    std::vector<Asset<T>> LoadAll(std::string_view folder)
    {
        std::vector<Asset<T>> assets;
        for (const std::string_view extension : ExtensionsOf<T>())
            for (const std::string& path : List(folder, extension))
                assets.push_back(Load<T>(path));
        return assets;
    }

    /// A record written in place of a path. Equal records are one asset.
    template <Described T>
    Asset<T> LoadInline(const Field& field)
    {
        const Entry*& known = _inlineEntries[field.Context().linker ? &field.Source() : nullptr];
        if (!known || !field.Context().linker)
        {
            const std::string text = field.Source().Dump();
            known = Cached(TypeOf<T>(), text);
            if (!known)
                known = &Keep(TypeOf<T>(), text, field.Context().file, [&] { return LoadRecord<T>(field); });
        }
        return known->As<T>();
    }

    /// A record of the caller's own, read afresh.
    template <class T>
    T Read(std::string_view path)
    {
        return FromJson<T>(ReadJson(path), {.file = path, .assets = this});
    }

    template <class T>
    bool Exists(std::string_view path) const
    {
        for (const std::string_view extension : ExtensionsOf<T>())
            if (Exists(path, extension))
                return true;
        return false;
    }

    bool Exists(std::string_view path, std::string_view extension) const;
    /// Whether the file is one of those that were on their way at the start, and has not come yet.
    bool IsArriving(std::string_view path, std::string_view extension) const;
    std::string ReadFile(std::string_view path, std::string_view extension) const;

    /// A JSON file in which every text "$name" that names one of the theme's constants stands for it.
    Json ReadJson(std::string_view path) const;

    /// The resource paths of a folder's files, sorted; `deep` includes its subfolders.
    std::vector<std::string> List(std::string_view folder, std::string_view extension, bool deep = false) const;

    /// A named fragment of a template, from the theme's styles; none when there is no such style.
    const Json* FindStyle(std::string_view name) const;
    bool IsConstant(std::string_view name) const;

private:
    struct Entry
    {
        std::string path;
        std::shared_ptr<const void> asset;

        template <class T>
        Asset<T> As() const
        {
            return {*static_cast<const T*>(asset.get()), path};
        }
    };

    template <class T>
    static constexpr auto ExtensionsOf()
    {
        if constexpr (requires { T::Extensions; })
            return T::Extensions;
        else if constexpr (requires { T::Extension; })
            return std::array<std::string_view, 1>{T::Extension};
        else
            return std::array<std::string_view, 1>{".json"};
    }

    template <class T>
    std::unique_ptr<T> LoadFile(const std::string& path)
    {
        if constexpr (requires { T::Load(*this, path); })
            return T::Load(*this, path);
        else
            return LoadRecord<T>(Field({.file = path, .assets = this}, ReadJson(path)));
    }

    template <class T>
    std::unique_ptr<T> LoadRecord(const Field& field)
    {
        auto record = std::make_unique<T>();
        Transfer(field, *record);
        if constexpr (requires { record->OnLoaded(*this); })
            record->OnLoaded(*this);
        return record;
    }

    const Entry* Cached(TypeId type, std::string_view key) const;
    const Entry& Keep(TypeId type, std::string_view key, std::string_view path,
                      const std::function<std::shared_ptr<const void>()>& load);
    std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension) const;
    bool IsPresent(std::string_view path, std::string_view extension) const;

    std::filesystem::path _folder;
    std::set<std::string, std::less<>> _arrivingFiles;
    AssetPack _pack;
    Json _theme;
    std::unordered_map<TypeId, std::map<std::string, Entry, std::less<>>> _entries;
    // A template's text never moves, so a record written inside one is recognised by its address.
    std::unordered_map<const Json*, const Entry*> _inlineEntries;
    std::vector<std::pair<TypeId, std::string_view>> _loading;
};

/// Replaces every text "$name" inside `value` for which `constants` has a member of that name.
void SubstituteConstants(Json& value, const Json& constants);

/// An asset field is a resource path or, for a record, the record itself. Null and "" are none.
template <class T>
void Transfer(const Field& field, Asset<T>& asset)
{
    if (!field.IsReading())
    {
        field.Target() = asset.Path();
        return;
    }
    Assets& assets = *field.Context().assets;
    if constexpr (Described<T>)
        if (field.Source().IsObject())
        {
            asset = assets.LoadInline<T>(field);
            return;
        }
    std::string path;
    Transfer(field, path);
    asset = path.empty() ? Asset<T>() : assets.Find<T>(path);
    if (!asset && !path.empty())
        field.Fail("there is no asset \"" + path + "\"");
}

} // namespace Engine
