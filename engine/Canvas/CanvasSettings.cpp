/*
 * Reads the canvas settings from described fields and unpacks the common letters from text into
 * single code points, in the order given.
 */
#include "engine/Canvas/CanvasSettings.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Canvas/Typography/Utf8.h"

namespace Engine
{

void CanvasSettings::Describe(Fields& fields)
{
    std::string letters;
    fields.Required("font", font)("commonLetters", letters)("inlineSprites", inlineSprites);
    fields("meshOutline", meshOutline)("dragThreshold", dragThreshold)("leastPointsPerUnit", leastPointsPerUnit);
    fields.Require("leastPointsPerUnit", leastPointsPerUnit >= 0, "must be 0 or more");
    // TakeLetter shortens the rest as it reads, which is what ends the loop.
    for (std::string_view rest = letters; !rest.empty();)
        commonLetters += TakeLetter(rest);
}

} // namespace Engine
