/*
 * Declares the settings screen, which adds only its own type to UIScreen, and a component that
 * writes the build's version into a text once, on creation.
 */
#pragma once

#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Linker.h"
#include "framework/UI/UIScreen.h"
#include "services/BuildSettings.h"

namespace Korvane
{

/// Its sliders and buttons do all the work.
class UISettingsScreen final : public UIScreen
{
};

class UIApplicationVersionCounter final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields("textMesh", _textMesh); }
    // Only the address is kept, so the build settings must still exist when OnCreate reads them.
    void Construct(const Services::BuildSettings& build) { _build = &build; }

private:
    void OnCreate() override { _textMesh->SetText(_build->version); }

    Engine::Handle<Engine::Text> _textMesh;
    const Services::BuildSettings* _build = nullptr;
};

} // namespace Korvane
