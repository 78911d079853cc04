#pragma once

#include "engine/Scene/Component.h"
#include "framework/Input/IInputService.h"

namespace Korvane
{

/// Offers a two-axis action as the numbered axes of an orbiting camera, which turns against the drag.
class CameraInputProvider final : public Engine::Component
{
public:
    void Construct(IInputService& inputService) { _inputService = &inputService; }
    void Describe(Engine::Fields& fields) override;

    float GetAxisValue(int axis) const
    {
        return axis == 0 || axis == 1 ? -_inputService->GetVector2(_actionId)[axis] : 0;
    }

private:
    std::string _actionId = "Look";
    IInputService* _inputService = nullptr;
};

} // namespace Korvane
