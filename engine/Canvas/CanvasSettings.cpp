#include "engine/Canvas/CanvasSettings.h"

#include "engine/Canvas/Typography/Utf8.h"

namespace Engine
{

void CanvasSettings::Describe(Fields& fields)
{
    std::string letters;
    fields.Required("font", font)("commonLetters", letters)("inlineSprites", inlineSprites);
    fields("meshOutline", meshOutline)("dragThreshold", dragThreshold);
    for (std::string_view rest = letters; !rest.empty();)
        commonLetters += TakeLetter(rest);
}

} // namespace Engine
