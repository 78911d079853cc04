/*
 * Builds one button for each language on offer and keeps their selection in step with the current
 * one. A click goes to LocalizationData, whose change signal then comes back to all the buttons,
 * so the screen holds no selection of its own.
 */
#pragma once

#include "engine/Assets/Assets.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Spawner.h"
#include "framework/Localization/UILanguageButton.h"
#include "framework/Modules/Utils/TransformUtils.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

class UILanguageScreen final : public UIScreen
{
public:
    void Describe(Engine::Fields& fields) override
    {
        UIScreen::Describe(fields);
        fields("buttonTemplate", _buttonTemplate)("gridParent", _gridParent);
    }
    void Construct(LocalizationData& localizationData) { _localizationData = &localizationData; }

    void ChangeLanguage(const Language& language) { _localizationData->SetCurrentLanguage(language); }

private:
    void OnCreate() override
    {
        // Removes what the grid already holds, so that only the buttons made below are shown.
        TransformUtils::ClearChildrens(*_gridParent);
        // Taken by reference on purpose: the buttons keep referring to these entries, and a copy
        // would die with the loop.
        for (const Language& language : _localizationData->LanguagesList())
            AddButton(language);
    }

    void AddButton(const Language& language)
    {
        const Engine::Handle<UILanguageButton> button =
            &GetSpawner().Spawn<UILanguageButton>(_buttonTemplate, {.parent = _gridParent.Get()});
        // Comparing addresses works because the current language is itself an entry of the same
        // list. The handle is captured by value, as the local one ends with this method.
        const auto refresh = [this, button, &language]
        { &language == &_localizationData->CurrentLanguage() ? button->Select() : button->Deselect(); };

        button->SetLanguage(language);
        Listen(button->OnButtonClicked, [this, &language] { ChangeLanguage(language); });
        // Each button listens for itself, so one change deselects the old button and selects the
        // new one.
        Listen(_localizationData->OnCurrentLanguageChanged, refresh);
        // The signal reports only later changes, so the starting state has to be set here.
        refresh();
    }

    Engine::Asset<Engine::Template> _buttonTemplate;
    Engine::Handle<Engine::Object> _gridParent;
    LocalizationData* _localizationData = nullptr;
};

} // namespace Korvane
