#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Canvas/Typography/Font.h"
#include "engine/Core/Color.h"

#include <functional>
#include <map>
#include <string>

namespace Engine
{

class Fields;
struct Sprite;

/// `Settings/Canvas`.
struct CanvasSettings
{
    Asset<Font> font;
    /// Drawn ahead, a few in each of the first frames, so that no screen has to wait for them: the most used first, as
    /// the first screen with words may come before they all are.
    std::u32string commonLetters;
    /// What `<sprite name="...">` can name in a text.
    std::map<std::string, Asset<Sprite>, std::less<>> inlineSprites;
    /// The colour of the line round an icon that is drawn from a mesh.
    Color meshOutline{0, 0, 0, 1};
    /// Canvas units that a press must travel to become a drag.
    float dragThreshold = 18;
    /// Points that a canvas unit of a screen takes at the least, however small the screen, so that its text can still
    /// be read and its buttons met by a finger. Where the screen is too small for that, less than the whole reference
    /// resolution is on it.
    float leastPointsPerUnit = 0;

    void Describe(Fields& fields);
};

} // namespace Engine
