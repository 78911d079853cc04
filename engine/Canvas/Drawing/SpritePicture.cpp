/*
 * Renders a sprite into a square picture, either straight from its SVG or from a mesh drawn off
 * screen, captured and outlined. The outline comes from the picture's own alpha, spread outwards
 * and laid underneath.
 */
#include "engine/Canvas/Drawing/SpritePicture.h"

#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Render/Gpu/RenderTarget.h"
#include "engine/Render/Renderer.h"

namespace Engine
{
namespace
{

/// Of the picture's side.
constexpr float OutlineShare = 0.028f;
constexpr int OutlineDirections = 20;

/// The picture's alpha, spread by `width` pixels all round.
std::vector<std::uint8_t> Silhouette(const Picture& picture, float width)
{
    // Each pixel takes the strongest alpha found on a ring around it. For a picture 128 wide the
    // ring's radius is about 3.6 pixels, and the first step rounds to 4.
    std::vector<std::uint8_t> alphas(picture.pixels.size());
    for (int direction = 0; direction < OutlineDirections; ++direction)
    {
        const float angle = 2 * Pi * float(direction) / OutlineDirections;
        const glm::ivec2 step = glm::round(Vec2(std::cos(angle), std::sin(angle)) * width);
        // The bounds keep the shifted pixel inside the picture: a step of 4 skips the last four
        // columns, and -4 the first four.
        for (int y = std::max(-step.y, 0); y < picture.height - std::max(step.y, 0); ++y)
            for (int x = std::max(-step.x, 0); x < picture.width - std::max(step.x, 0); ++x)
            {
                std::uint8_t& alpha = alphas[picture.Index(x, y)];
                alpha = std::max(alpha, picture.At(x + step.x, y + step.y).a);
            }
    }
    return alphas;
}

void Outline(Picture& picture, Color color)
{
    const std::vector<std::uint8_t> silhouette = Silhouette(picture, OutlineShare * float(picture.width));
    const Vec4 ink = color.WithAlpha(1).ToVec4();
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    {
        Pixel& pixel = picture.pixels[i];
        // Premultiplied, with the ink filling what the pixel leaves open: an alpha of 51 over a
        // full silhouette gets 204 of ink, 255 in all.
        const Vec4 both = Vec4(Vec3(pixel.r, pixel.g, pixel.b) * (pixel.a / 255.f), pixel.a) +
                          ink * (float(silhouette[i] * (255 - pixel.a)) / 255);
        // Divides the alpha out again, with at least 1 to avoid dividing by zero; the half rounds
        // to nearest.
        const glm::u8vec4 straight = glm::min(Vec4(Vec3(both) * 255.f / std::max(both.a, 1.f), both.a) + 0.5f, 255.f);
        pixel = {straight.r, straight.g, straight.b, straight.a};
    }
}

} // namespace

Picture DrawSprite(const Sprite& sprite, int pixels, Renderer& renderer, Color outlineColor)
{
    if (!sprite.mesh)
        return Picture::FromSvg(sprite.svg, pixels, pixels);

    RenderTarget target(glm::ivec2(pixels, pixels));
    renderer.DrawModel(*sprite.mesh, sprite.framing, target);
    Picture picture = renderer.Capture(target);
    Outline(picture, outlineColor);
    return picture;
}

} // namespace Engine
