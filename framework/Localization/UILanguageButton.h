/*
 * Shows one language as a button, with its flag, name and selection. Selection is shown along two
 * paths: the owner calls Select or Deselect for the background and the check mark, while the
 * nested visual follows the engine's localization by itself for its icon. A click is only passed
 * on as a signal, and the owner decides what it does.
 */
#pragma once

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Linker.h"
#include "framework/Localization/LocalizationData.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

/// Shows one of two icons, by whether the texts are in its language.
class UILangugateButtonVisual final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("Language", _language)("buttonImage", _buttonImage);
        fields("defaultIcon", _defaultIcon)("selectedIcon", _selectedIcon);
    }
    void Construct(Engine::Localization& localization) { _localization = &localization; }

    // Refreshes at once, since the language may arrive after the activation has already chosen an
    // icon.
    void SetLanguage(std::string language)
    {
        _language = std::move(language);
        Refresh();
    }

private:
    void OnActivate() override
    {
        // Changes made while this is inactive are not heard, so the refresh below catches up on
        // each activation.
        ListenWhileActive(_localization->onLanguageChanged, [this] { Refresh(); });
        Refresh();
    }

    void Refresh()
    {
        // The engine's current language is compared as an id, so the stored string must be a
        // language's Id and not its Code or Name.
        _buttonImage->SetSprite(_localization->CurrentLanguage() == _language ? _selectedIcon : _defaultIcon);
    }

    std::string _language;
    Engine::Handle<Engine::Image> _buttonImage;
    Engine::Asset<Engine::Sprite> _defaultIcon;
    Engine::Asset<Engine::Sprite> _selectedIcon;
    Engine::Localization* _localization = nullptr;
};

class UILanguageButton final : public ButtonAction
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("background", _background)("flagIcon", _flagIcon)("checkIcon", _checkIcon);
        fields("languageNameMesh", _languageNameMesh)("visual", _visual);
        fields("selectedBackgroundColor", _selectedBackgroundColor)("defaultBackgroundColor", _defaultBackgroundColor);
    }

    // Fills in the content only. Whether the button looks selected stays as it was until Select or
    // Deselect is called.
    void SetLanguage(const Language& language)
    {
        _flagIcon->SetSprite(language.Flag);
        _languageNameMesh->SetText(language.Name);
        // The visual gets the id, because that is what it compares; the name is only for the
        // player to read.
        _visual->SetLanguage(language.Id);
    }

    void Select() { ShowSelected(true); }
    void Deselect() { ShowSelected(false); }

    // Carries no language, so a listener has to know which button it listens to.
    Engine::Signal<> OnButtonClicked;

private:
    // Nothing is selected here: the look changes only when the owner answers, so a click by itself
    // cannot show a language that was not applied.
    void OnClick() override { OnButtonClicked.Emit(); }

    // Sets both parts for either state, so repeated calls do no harm and no earlier state needs to
    // be known.
    void ShowSelected(bool selected)
    {
        _background->SetColor(selected ? _selectedBackgroundColor : _defaultBackgroundColor);
        _checkIcon->SetActive(selected);
    }

    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _flagIcon;
    Engine::Handle<Engine::Object> _checkIcon;
    Engine::Handle<Engine::Text> _languageNameMesh;
    Engine::Handle<UILangugateButtonVisual> _visual;
    Engine::Color _selectedBackgroundColor;
    Engine::Color _defaultBackgroundColor;
};

} // namespace Korvane
