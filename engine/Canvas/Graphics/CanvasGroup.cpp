/*
 * Gives `Fields` the group's alpha and its pointer switch by name.
 */
#include "engine/Canvas/Graphics/CanvasGroup.h"

#include "engine/Core/Fields.h"

namespace Engine
{

void CanvasGroup::Describe(Fields& fields)
{
    fields("alpha", _alpha)("receivesPointer", _receivesPointer);
}

} // namespace Engine
