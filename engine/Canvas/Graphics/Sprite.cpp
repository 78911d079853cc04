/*
 * Loads a sprite by trying its forms in turn: an SVG file at the path, a record with a picture, a
 * record with a box or a framing, and last a mesh at the path itself.
 */
#include "engine/Canvas/Graphics/Sprite.h"

#include "engine/Assets/Assets.h"
#include "engine/Device/Picture.h"
#include "engine/Render/Meshes/Mesh.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{
namespace
{

Sprite FromSvg(std::string svg, const std::string& path)
{
    try
    {
        // Has to come before the next line, which moves the text away.
        const auto [width, height] = Picture::SizeOfSvg(svg);
        return {.svg = std::move(svg), .size = {width, height}};
    }
    catch (const std::runtime_error& error)
    {
        throw ContentError(fmt::format("{}.svg: {}", path, error.what()));
    }
}

} // namespace

std::unique_ptr<Sprite> Sprite::Load(Assets& assets, const std::string& path)
{
    if (assets.Exists(path, ".svg"))
        return std::make_unique<Sprite>(FromSvg(assets.ReadFile(path, ".svg"), path));
    const Json file = assets.ReadJson(path);
    if (const Json* picture = file.Find("picture"))
    {
        Sprite sprite = FromSvg(assets.ReadFile(picture->AsString(), ".svg"), picture->AsString());
        if (const Json* largest = file.Find("largest"))
            sprite.largest = static_cast<int>(std::clamp<std::int64_t>(largest->AsInteger(), 0, 1 << 14));
        return std::make_unique<Sprite>(std::move(sprite));
    }
    if (file.Find("box") || file.Find("framing"))
        return std::make_unique<Sprite>(FromJson<Sprite>(file, {.file = path, .assets = &assets}));
    return std::make_unique<Sprite>(Sprite{.mesh = assets.Load<Mesh>(path)});
}

void Sprite::Describe(Fields& fields)
{
    fields("box", box)("mesh", mesh)("framing", framing);
    // Fails when both are given as well as when neither is.
    fields.Require("mesh", box.has_value() != bool(mesh), "a sprite is either a box or a mesh");
}

} // namespace Engine
