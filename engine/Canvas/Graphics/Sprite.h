#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Canvas/Graphics/BoxLook.h"
#include "engine/Render/ModelFraming.h"

#include <array>
#include <memory>

namespace Engine
{

class Assets;
struct Mesh;

/// Something an image can show at any size. Its path names an SVG file, a mesh, or a record: `{"box": {...}}`, or
/// `{"mesh": path, "framing": {...}}` for a mesh seen from another side, or `{"picture": path, "largest": pixels}` for
/// a soft SVG picture that need not be drawn large. It becomes pixels when it is first drawn.
struct Sprite
{
    static constexpr std::array<std::string_view, 2> Extensions{".svg", ".json"};

    static std::unique_ptr<Sprite> Load(Assets& assets, const std::string& path);
    void Describe(Fields& fields);

    /// It is one of these three.
    std::string svg;
    std::optional<BoxLook> box;
    Asset<Mesh> mesh;

    ModelFraming framing{.yaw = 155, .pitch = 14, .margin = 1.12f};

    /// In its own units, which give its proportions and measure its slices and tiles.
    Vec2 size{128};
    /// Pixels beyond which a soft picture is stretched rather than drawn sharper; none when 0.
    int largest = 0;
};

} // namespace Engine
