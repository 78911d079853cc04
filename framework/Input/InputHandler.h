#pragma once

#include "engine/Character/CharacterInput.h"
#include "framework/Input/IInputService.h"

namespace Korvane
{

/// Lets the character on its object read the player's named actions.
class InputHandler final : public Engine::CharacterInput
{
public:
    void Construct(IInputService& inputService) { _inputService = &inputService; }

    bool GetBool(std::string_view action) override { return _inputService->GetBool(action); }
    float GetFloat(std::string_view action) override { return _inputService->GetFloat(action); }
    Engine::Vec2 GetVector2(std::string_view action) override { return _inputService->GetVector2(action); }

private:
    // On a phone nothing else writes them before the first touch.
    void OnCreate() override
    {
        _inputService->Set("Movement", Engine::Vec2{0}, false);
        _inputService->Set("Jump", false);
    }

    IInputService* _inputService = nullptr;
};

} // namespace Korvane
