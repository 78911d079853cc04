/*
 * Requires all three action names, since none of them has a default to fall back on.
 */
#include "framework/Input/UICanvasControllerInput.h"

#include "engine/Core/Fields.h"

namespace Korvane
{

void UICanvasControllerInput::Describe(Engine::Fields& fields)
{
    fields.Required("moveAction", _moveAction).Required("lookAction", _lookAction).Required("jumpAction", _jumpAction);
}

} // namespace Korvane
