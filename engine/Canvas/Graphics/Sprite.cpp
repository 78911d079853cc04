#include "engine/Canvas/Graphics/Sprite.h"

#include "engine/Assets/Assets.h"
#include "engine/Device/Picture.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

Sprite FromSvg(std::string svg, const std::string& path)
{
    try
    {
        const Picture picture = Picture::FromSvg(svg, 0, 0);
        return {.svg = std::move(svg), .size = {picture.width, picture.height}};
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
    return std::make_unique<Sprite>(assets.Read<Sprite>(path));
}

void Sprite::Describe(Fields& fields)
{
    fields("box", box);
}

} // namespace Engine
