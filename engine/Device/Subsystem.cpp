/*
 * Starts an SDL subsystem, and quits it at destruction only if that start succeeded.
 */
#include "engine/Device/Subsystem.h"

#include <SDL.h>

namespace Engine
{

Subsystem::Subsystem(std::uint32_t flag) : _flag(flag), _isRunning(SDL_InitSubSystem(flag) == 0) {}

Subsystem::~Subsystem()
{
    if (_isRunning)
        SDL_QuitSubSystem(_flag);
}

} // namespace Engine
