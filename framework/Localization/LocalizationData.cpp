/*
 * Picks the current language from a list read at construction, and tells the engine's localization
 * and the listeners when it changes. Start tries the saved id, then the device's code, and
 * otherwise keeps the first entry. Both Start and SetCurrentLanguage go through Apply, but only
 * the latter saves.
 */
#include "framework/Localization/LocalizationData.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Core/Fields.h"

namespace Korvane
{
using namespace Engine;

namespace
{

constexpr const char* SaveKey = "settings_language";

} // namespace

// An empty list makes at(0) throw. The current language is a pointer into the list, so the list
// must not change afterwards, and it must be declared before the pointer.
LocalizationData::LocalizationData(Assets& assets, Localization& localization, const Device& device,
                                   ISavingService& savingService)
    : _localization(localization),
      _device(device),
      _savingService(savingService),
      _languages(assets.Read<std::vector<Language>>("Configuration/Languages")),
      _currentLanguage(&_languages.at(0))
{
}

void LocalizationData::Start()
{
    // A saved id that is no longer in the list matches nothing and falls through to the device's
    // language.
    const SavedString picked = _savingService.TryGetString(SaveKey).value_or(SavedString());
    if (const Language* language = Find(&Language::Id, picked.value_or("")))
        Apply(*language);
    else if (const Language* spoken = Find(&Language::Code, _device.Language()))
        Apply(*spoken);
}

void LocalizationData::SetCurrentLanguage(const Language& language)
{
    // Saved even when the language is already the current one, so picking the device's language
    // fixes it against a later change of device language.
    _savingService.SetString(SaveKey, language.Id);
    Apply(language);
}

// The member pointer lets one search serve both ids and codes. The first match wins, and null
// means there is none.
const Language* LocalizationData::Find(std::string Language::*field, const std::string& value) const
{
    for (const Language& language : _languages)
        if (language.*field == value)
            return &language;
    return nullptr;
}

void LocalizationData::Apply(const Language& language)
{
    // Compares addresses, not ids, so the argument has to be an entry of the list. A copy would
    // count as a change and leave a pointer to it behind.
    if (std::exchange(_currentLanguage, &language) == &language)
        return;
    _localization.SetLanguage(language.Id);
    // Comes last, so that listeners already find the new language in place.
    OnCurrentLanguageChanged.Emit();
}

void Language::Describe(Engine::Fields& fields)
{
    fields("Id", Id)("Code", Code)("Name", Name)("Flag", Flag);
}

} // namespace Korvane
