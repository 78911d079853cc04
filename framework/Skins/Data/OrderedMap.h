#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Korvane
{

/// A small map that keeps its entries in the order in which they came, which draws, grids and saves rely on.
template <class Key, class T>
class OrderedMap
{
public:
    /// Adds an empty entry for a new key.
    T& operator[](const Key& key)
    {
        for (auto& entry : _entries)
            if (entry.first == key)
                return entry.second;
        return _entries.emplace_back(key, T{}).second;
    }

    /// An empty value for an unknown key.
    const T& Get(const Key& key) const
    {
        static const T None{};
        const auto found = std::find_if(begin(), end(), [&](const auto& entry) { return entry.first == key; });
        return found == end() ? None : found->second;
    }

    void Clear() { _entries.clear(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<std::pair<Key, T>> _entries;
};

} // namespace Korvane
