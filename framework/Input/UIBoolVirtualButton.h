/*
 * Turns presses on a canvas control into a bool action. Pressing, releasing, pausing and
 * deactivating all end in SetPressed, which writes the action and then scales the face, so the two
 * change together.
 */
#pragma once

#include "engine/Canvas/Controls/PointerTarget.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Operations.h"
#include "framework/Input/IInputService.h"

namespace Engine
{
class Rect;
}

namespace Korvane
{

/// Holds an action true for as long as it is pressed.
class UIBoolVirtualButton final : public Engine::PointerTarget
{
public:
    void Construct(IInputService& inputService) { _inputService = &inputService; }
    void Describe(Engine::Fields& fields) override
    {
        // Only the action's name must be given; without a face the button still works and just
        // shows nothing.
        fields.Required("actionName", _actionName)("face", _face)("pressedScale", _pressedScale);
    }
    // Makes the release available under a name, for callers that do not know the class.
    void Expose(Engine::Operations& operations) override { operations("OnPause", &UIBoolVirtualButton::OnPause); }

    void OnPointerDown(const Engine::Pointer&) override { SetPressed(true); }
    void OnPointerUp(const Engine::Pointer&) override { SetPressed(false); }
    void OnPause() { SetPressed(false); }

private:
    // A button switched off under the finger cannot count on a pointer up, and the action would
    // then stay true.
    void OnDeactivate() override { SetPressed(false); }

    void SetPressed(bool pressed)
    {
        _inputService->Set(_actionName, pressed);
        // Release sets the scale to 1 rather than to what it was before, so a face designed at
        // another scale would change size.
        if (_face)
            _face->SetLocalScale(Engine::Vec3{pressed ? _pressedScale : 1});
    }

    std::string _actionName;
    /// Shrinks under the finger, if given.
    Engine::Handle<Engine::Object> _face;
    // 1 leaves the face unchanged when pressed.
    float _pressedScale = 1;
    IInputService* _inputService = nullptr;
};

} // namespace Korvane
