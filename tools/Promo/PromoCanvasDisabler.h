/*
 * Keeps a list of canvases between key presses, so that hiding and showing act on the same ones.
 */
#pragma once

#include "engine/Canvas/Canvas.h"
#include "engine/Device/Input.h"
#include "engine/Scene/World.h"

namespace Tamberlo
{
/// For clean captures: keypad 1 collects every canvas, 2 hides those and 3 shows them.
class PromoCanvasDisabler final : public Engine::Component
{
public:
    void Construct(Engine::Input& input) { _input = &input; }

private:
    void OnUpdate(float) override
    {
        if (_input->GetKeyDown(Engine::Key::Keypad1))
        {
            const auto canvases = GetWorld().FindAll<Engine::Canvas>();
            // Replaces the earlier list instead of adding to it.
            _canvasList.assign(canvases.begin(), canvases.end());
        }
        // Not an else, so pressing 1 and 2 in the same frame collects and then hides.
        if (_input->GetKeyDown(Engine::Key::Keypad2))
            EnableAll(false);
        if (_input->GetKeyDown(Engine::Key::Keypad3))
            EnableAll(true);
    }

    void EnableAll(bool enabled) const
    {
        // A canvas may have gone since it was collected, so each handle is tested first.
        for (const auto& canvas : _canvasList)
            if (canvas)
                canvas->SetEnabled(enabled);
    }

    const Engine::Input* _input = nullptr;
    // Empty until the first collection, and until then keys 2 and 3 change nothing.
    std::vector<Engine::Handle<Engine::Canvas>> _canvasList;
};

} // namespace Tamberlo
