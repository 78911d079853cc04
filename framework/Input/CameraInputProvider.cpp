/*
 * Lets a record replace the action that the camera reads, "Look" by default.
 */
#include "framework/Input/CameraInputProvider.h"

#include "engine/Core/Fields.h"

namespace Korvane
{

void CameraInputProvider::Describe(Engine::Fields& fields)
{
    fields("actionID", _actionId);
}

} // namespace Korvane
