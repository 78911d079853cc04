/*
 * Finds content by resource path, in the pack first and then in the folder, and keeps each loaded
 * asset under its type and key. The header's templates ask `Cached` and, failing that, give `Keep`
 * a loader, which may come back here for the assets that it refers to. `ReadJson` fills in
 * constants from the theme, so the constructor reads the theme before any other document.
 */
#include "engine/Assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace Engine
{
namespace fs = std::filesystem;

Assets::Assets(fs::path folder, std::vector<std::string> arrivingFiles, AssetPack pack)
    : _folder(std::move(folder)), _arrivingFiles(arrivingFiles.begin(), arrivingFiles.end()), _pack(std::move(pack))
{
    if (!Exists("Theme", ".json"))
        return;
    _theme = ReadJson("Theme");
    // `ReadJson` had no constants yet while it read the theme itself. They are passed as a copy
    // because the walk also rewrites the originals inside `_theme`.
    if (const Json* constants = _theme.Find("constants"))
        SubstituteConstants(_theme, Json(*constants));
}

Assets::~Assets() = default;

bool Assets::Exists(std::string_view path, std::string_view extension) const
{
    return IsPresent(path, extension) || IsArriving(path, extension);
}

bool Assets::IsArriving(std::string_view path, std::string_view extension) const
{
    // Asks the disk again on each call, so a file stops arriving as soon as it is present.
    return _arrivingFiles.contains(std::string(path).append(extension)) && !IsPresent(path, extension);
}

bool Assets::IsPresent(std::string_view path, std::string_view extension) const
{
    if (!_pack.IsEmpty())
    {
        const std::string name = std::string(path).append(extension);
        if (_pack.Find(name))
            return true;
        // Beside a pack the folder holds only the files that arrive later.
        if (!_arrivingFiles.contains(name))
            return false;
    }
    const auto file = Locate(path, extension);
    std::error_code ignored;
    // An error while looking counts as no file, instead of throwing.
    return file && fs::is_regular_file(*file, ignored);
}

std::string Assets::ReadFile(std::string_view path, std::string_view extension) const
{
    if (const auto packed = _pack.Find(std::string(path).append(extension)))
        return std::string(*packed);
    if (IsArriving(path, extension))
        throw ContentError(fmt::format("{}{}: has not come yet", path, extension));
    if (!IsPresent(path, extension))
        throw ContentError(fmt::format("{}{}: there is no such file", path, extension));
    // Opened at its end, so that the position is the size; a file that did not open gets -1. An
    // empty file is no failure and gives an empty string.
    std::ifstream stream(*Locate(path, extension), std::ios::binary | std::ios::ate);
    const std::streamoff size = stream ? std::streamoff(stream.tellg()) : -1;
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)), '\0');
    if (size < 0 || !stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw ContentError(fmt::format("{}{}: cannot be read", path, extension));
    return bytes;
}

Json Assets::ReadJson(std::string_view path) const
{
    try
    {
        Json document = Json::Parse(ReadFile(path, ".json"));
        if (const Json* constants = _theme.Find("constants"))
            SubstituteConstants(document, *constants);
        return document;
    }
    catch (const JsonError& error)
    {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension, bool deep) const
{
    std::vector<std::string> paths;
    // `Locate` refuses an empty path, so the root folder is chosen here.
    const auto start = folder.empty() ? _folder : Locate(folder, "");
    if (!start)
        return paths;
    for (const std::string_view file : _pack.List(folder, deep))
        if (const fs::path name(file); name.extension() == extension)
            paths.push_back(fs::path(name).replace_extension().generic_string());
    // Beside a pack the folder is worth looking into only for the files that arrive later.
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + '/';
    const auto arrivesThere = [&](const std::string& file) { return file.starts_with(prefix); };
    std::error_code missing;
    // A folder that does not exist sets `missing` and yields the end iterator, so the loop does
    // not run.
    if (_pack.IsEmpty() || std::any_of(_arrivingFiles.begin(), _arrivingFiles.end(), arrivesThere))
        for (fs::recursive_directory_iterator entry(*start, missing), end; entry != end; ++entry)
        {
            // Holds only for the entry at hand, and so is repeated for each one.
            if (!deep)
                entry.disable_recursion_pending();
            if (entry->is_regular_file() && entry->path().extension() == extension)
                paths.push_back(entry->path().lexically_relative(_folder).replace_extension().generic_string());
        }
    std::sort(paths.begin(), paths.end());
    // A file may be both in the pack and in the folder. `unique` drops only neighbours, so the
    // sort has to come first.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

const Json* Assets::FindStyle(std::string_view name) const
{
    const Json* styles = _theme.Find("styles");
    return styles ? styles->Find(name) : nullptr;
}

bool Assets::IsConstant(std::string_view name) const
{
    const Json* constants = _theme.Find("constants");
    return constants && constants->Find(name);
}

const Assets::Entry* Assets::Cached(TypeId type, std::string_view key) const
{
    const auto ofType = _entries.find(type);
    if (ofType == _entries.end())
        return nullptr;
    const auto entry = ofType->second.find(key);
    return entry == ofType->second.end() ? nullptr : &entry->second;
}

const Assets::Entry& Assets::Keep(TypeId type, std::string_view key, std::string_view path,
                                  const std::function<std::shared_ptr<const void>()>& load)
{
    // If A loads B and B loads A again, A is still on `_loading`, and this throws instead of
    // recursing without end.
    if (std::find(_loading.begin(), _loading.end(), std::pair(type, key)) != _loading.end())
        throw ContentError(fmt::format("{}: contains itself", path));
    _loading.emplace_back(type, key);
    // Pops the key on every way out, a throwing `load` included; the deleter deletes nothing. A
    // failed load keeps no entry, so the next request tries again.
    const std::unique_ptr<Assets, void (*)(Assets*)> loading(this, [](Assets* self) { self->_loading.pop_back(); });

    Entry entry{std::string(path), load()};
    // Map nodes stay where they are as others are added, which matters because each `Asset` points
    // to its entry's `path`.
    return _entries[type].emplace(key, std::move(entry)).first->second;
}

std::optional<fs::path> Assets::Locate(std::string_view path, std::string_view extension) const
{
    using namespace std::string_view_literals;
    if (path.empty() || path.front() == '/' || path.find_first_of("\\:\0"sv) != std::string_view::npos)
        return std::nullopt;
    const fs::path relative(std::string(path).append(extension));
    // Compares whole path elements: "UI/../Theme" is refused, while "UI/a..b" passes.
    if (std::find(relative.begin(), relative.end(), "..") != relative.end())
        return std::nullopt;
    return _folder / relative;
}

// Only a whole text counts: with a constant `gap` of 8, "$gap" becomes the number 8, while "a
// $gap" and an unknown "$other" stay as they are. What is put in is not searched again, so a
// constant that names itself cannot loop. `constants` must not lie inside `value`, which changes
// during the walk.
void SubstituteConstants(Json& value, const Json& constants)
{
    if (value.IsArray())
        for (Json& element : value.AsArray())
            SubstituteConstants(element, constants);
    else if (value.IsObject())
        for (auto& member : value.AsObject())
            SubstituteConstants(member.second, constants);
    else if (value.IsString() && value.AsString().starts_with('$'))
        if (const Json* constant = constants.Find(std::string_view(value.AsString()).substr(1)))
            value = *constant;
}

} // namespace Engine
