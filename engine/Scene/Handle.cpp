/*
 * Throws the error for dereferencing an empty handle.
 */
#include "engine/Scene/Handle.h"

#include <stdexcept>

namespace Engine
{

void ThrowEmptyHandle()
{
    throw std::logic_error("used a reference that is not set, or whose target was destroyed");
}

} // namespace Engine
