#pragma once

#include "engine/Canvas/Graphics/LocalizedText.h"
#include "engine/Device/Input.h"
#include "engine/Scene/World.h"

namespace Tamberlo
{
/// For captures that suit every language: keypad 4 adds the translated texts on show to a list, 5 hides the list and 6
/// shows it.
class PromoLocalizationDisabler final : public Engine::Component
{
public:
    void Construct(Engine::Input& input) { _input = &input; }

private:
    void OnUpdate(float) override
    {
        if (_input->GetKeyDown(Engine::Key::Keypad4))
            for (const Engine::LocalizedText* text : GetWorld().FindAll<Engine::LocalizedText>())
                if (text->GetObject().IsActive())
                    _localizeList.emplace_back(&text->GetObject());
        if (_input->GetKeyDown(Engine::Key::Keypad5))
            ActivateAll(false);
        if (_input->GetKeyDown(Engine::Key::Keypad6))
            ActivateAll(true);
    }

    void ActivateAll(bool active) const
    {
        for (const auto& object : _localizeList)
            if (object)
                object->SetActive(active);
    }

    const Engine::Input* _input = nullptr;
    std::vector<Engine::Handle<Engine::Object>> _localizeList;
};

} // namespace Tamberlo
