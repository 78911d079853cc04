#pragma once

#include "engine/Core/Color.h"
#include "engine/Device/Picture.h"

namespace Engine
{

class Renderer;
struct Sprite;

/// Draws a sprite as large as fits a square of that many pixels. A mesh gets an outline, to look at home among the
/// drawn sprites. Changes the graphics context's target.
Picture DrawSprite(const Sprite& sprite, int pixels, Renderer& renderer, Color outlineColor);

} // namespace Engine
