#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// Files packed one after another behind their index, as a page downloads them: a little-endian 32-bit length, the
/// index `[[path, size], ...]` as JSON of that length, and then the files' bytes in the index's order. Paths have their
/// extension, such as "UI/UI Root.json".
class AssetPack
{
public:
    AssetPack() = default;
    /// No bytes are an empty pack. Throws `ContentError` when the bytes are not such a pack.
    explicit AssetPack(std::string bytes);

    bool IsEmpty() const { return _files.empty(); }
    /// The bytes of the file; none when the pack has no such file.
    std::optional<std::string_view> Find(std::string_view file) const;
    /// The paths of the files in the folder, or in all of the pack for "", sorted; `deep` includes its subfolders.
    std::vector<std::string_view> List(std::string_view folder, bool deep) const;

private:
    struct Place
    {
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    std::string _bytes;
    std::map<std::string, Place, std::less<>> _files;
};

} // namespace Engine
