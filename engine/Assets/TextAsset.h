/*
 * Reads a whole text file into one string; `path` comes without the extension, which `Load` passes
 * along separately.
 */
#pragma once

#include "engine/Assets/Assets.h"

namespace Engine
{

/// A plain text file.
struct TextAsset
{
    static constexpr std::string_view Extension = ".txt";

    static std::unique_ptr<TextAsset> Load(Assets& assets, const std::string& path)
    {
        return std::make_unique<TextAsset>(TextAsset{assets.ReadFile(path, Extension)});
    }

    std::string text;
};

} // namespace Engine
