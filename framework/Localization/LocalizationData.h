#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Assets/Assets.h"
#include "engine/Container/Lifecycle.h"
#include "engine/Device/Device.h"
#include "engine/Localization/Localization.h"
#include "framework/Saving/ISavingService.h"

namespace Engine
{
struct Sprite;
}

namespace Korvane
{

struct Language
{
    void Describe(Engine::Fields& fields);

    /// Its folder of terms.
    std::string Id;
    /// What a device that speaks it reports.
    std::string Code;
    /// In the language itself.
    std::string Name;
    Engine::Asset<Engine::Sprite> Flag;
};

/// The languages on offer and the player's choice, which takes effect at once and is remembered. Until one is picked
/// it is the device's, or else the first of the list.
class LocalizationData final : public Engine::IStartable
{
public:
    LocalizationData(Engine::Assets& assets, Engine::Localization& localization, const Engine::Device& device,
                     ISavingService& savingService);

    void Start() override;

    const std::vector<Language>& LanguagesList() const { return _languages; }
    const Language& CurrentLanguage() const { return *_currentLanguage; }
    /// One of the list.
    void SetCurrentLanguage(const Language& language);

    Engine::Signal<> OnCurrentLanguageChanged;

private:
    const Language* Find(std::string Language::*field, const std::string& value) const;
    void Apply(const Language& language);

    Engine::Localization& _localization;
    const Engine::Device& _device;
    ISavingService& _savingService;
    std::vector<Language> _languages;
    const Language* _currentLanguage;
};

} // namespace Korvane
