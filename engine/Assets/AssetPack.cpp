/*
 * Reads the index of a pack once, on construction, into a sorted map from path to offset and size,
 * and checks each size against the bytes that are left. Lookups then hand out views into the
 * pack's own bytes, valid only while it keeps them in place.
 */
#include "engine/Assets/AssetPack.h"

#include "engine/Core/Fields.h"
#include "engine/Core/Json.h"

#include <cstdint>

namespace Engine
{
namespace
{

constexpr std::size_t LengthBytes = 4;

} // namespace

AssetPack::AssetPack(std::string bytes) : _bytes(std::move(bytes))
{
    if (_bytes.empty())
        return;
    if (_bytes.size() < LengthBytes)
        throw ContentError("The asset pack is cut short before its index");
    std::size_t indexSize = 0;
    // Starts from the last byte, the highest: 2C 01 00 00 gives 0, 0, 1 and then 300. The cast
    // keeps bytes above 127 from turning negative.
    for (std::size_t byte = LengthBytes; byte-- > 0;)
        indexSize = indexSize << 8 | static_cast<std::uint8_t>(_bytes[byte]);
    if (indexSize > _bytes.size() - LengthBytes)
        throw ContentError("The asset pack is cut short in its index");
    Json index;
    try
    {
        index = Json::Parse(std::string_view(_bytes).substr(LengthBytes, indexSize));
    }
    catch (const JsonError& error)
    {
        throw ContentError(std::string("The asset pack's index: ") + error.what());
    }
    if (!index.IsArray())
        throw ContentError("The asset pack's index is no list");

    std::size_t offset = LengthBytes + indexSize;
    for (const Json& entry : index.AsArray())
    {
        const bool isEntry = entry.IsArray() && entry.AsArray().size() == 2 && entry.AsArray()[0].IsString() &&
                             entry.AsArray()[1].IsInteger() && entry.AsArray()[1].AsInteger() >= 0;
        if (!isEntry)
            throw ContentError("The asset pack's index holds " + entry.Dump() + " where a path and a size belong");
        const std::string& path = entry.AsArray()[0].AsString();
        const auto size = static_cast<std::size_t>(entry.AsArray()[1].AsInteger());
        // `offset` never passes the end, since every earlier size was checked, so the subtraction
        // cannot wrap around.
        if (size > _bytes.size() - offset)
            throw ContentError("The asset pack is cut short in " + path);
        // A path listed twice keeps its later place.
        _files[path] = {offset, size};
        offset += size;
    }
}

std::optional<std::string_view> AssetPack::Find(std::string_view file) const
{
    const auto found = _files.find(file);
    if (found == _files.end())
        return std::nullopt;
    return std::string_view(_bytes).substr(found->second.offset, found->second.size);
}

std::vector<std::string_view> AssetPack::List(std::string_view folder, bool deep) const
{
    // The slash keeps "UI" from matching "UI2/Menu.json". Paths with a common prefix are
    // neighbours in the map, so the loop can stop at the first that differs.
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + '/';
    std::vector<std::string_view> files;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file)
    {
        const std::string_view path = file->first;
        if (deep || path.find('/', prefix.size()) == std::string_view::npos)
            files.push_back(path);
    }
    return files;
}

} // namespace Engine
