/*
 * Copies the desktop's devices into the named actions on each tick. It reads them through the same
 * service that it writes to, so under a lock it reads neutral values and stores those.
 */
#pragma once

#include "engine/Container/Lifecycle.h"
#include "framework/Environment/IEnvironmentService.h"
#include "framework/Input/IInputService.h"

namespace Korvane
{

/// Writes the keyboard and the mouse into the named actions, on desktops.
class PCInputHandler final : public Engine::ITickable
{
public:
    PCInputHandler(IInputService& inputService, IEnvironmentService& environmentService)
        : _inputService(inputService), _environmentService(environmentService)
    {
    }

    void Tick() override
    {
        // Leaves the actions to other writers on a phone; going on would overwrite what they wrote
        // on each tick.
        if (_environmentService.IsMobile())
            return;
        const bool looking = _inputService.GetKey(Engine::Key::MouseLeft);
        _inputService.Set("Movement", Axes("Movement X", "Movement Y"), false);
        // The zero has to be written too: an action keeps its last value, so skipping the write on
        // release would leave the camera turning.
        _inputService.Set("Look", looking ? Axes("Mouse X", "Mouse Y") : Engine::Vec2{0}, true);
        _inputService.Set("Jump", _inputService.GetKey(Engine::Key::Space));
    }

private:
    Engine::Vec2 Axes(std::string_view x, std::string_view y) const
    {
        return {_inputService.GetAxis(x), _inputService.GetAxis(y)};
    }

    IInputService& _inputService;
    IEnvironmentService& _environmentService;
};

} // namespace Korvane
