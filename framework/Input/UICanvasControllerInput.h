/*
 * Forwards values from touch controls to the input service under configurable action names. The
 * controls reach its methods through the operations it exposes, and it keeps no input of its own,
 * so an action holds the last value reported.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Operations.h"
#include "framework/Input/IInputService.h"

namespace Korvane
{

/// Writes what the touch controls report into the named actions.
class UICanvasControllerInput final : public Engine::Component
{
public:
    void Construct(IInputService& inputService) { _inputService = &inputService; }
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override
    {
        // The strings are the names that callers use, so renaming a method must leave them as they
        // are.
        operations("VirtualMoveInput", &UICanvasControllerInput::VirtualMoveInput);
        operations("VirtualLookInput", &UICanvasControllerInput::VirtualLookInput);
        operations("VirtualJumpInput", &UICanvasControllerInput::VirtualJumpInput);
    }

    void VirtualMoveInput(Engine::Vec2 value) { _inputService->Set(_moveAction, value, false); }
    // Only looking is scaled by the sensitivity; a scaled movement would change how far the stick
    // must be pushed.
    void VirtualLookInput(Engine::Vec2 value) { _inputService->Set(_lookAction, value, true); }
    void VirtualJumpInput(bool value) { _inputService->Set(_jumpAction, value); }

private:
    // The names are filled by Describe and are empty before it.
    std::string _moveAction;
    std::string _lookAction;
    std::string _jumpAction;
    IInputService* _inputService = nullptr;
};

} // namespace Korvane
