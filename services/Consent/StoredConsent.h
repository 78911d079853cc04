#pragma once

#include <string_view>

namespace Engine
{
class Preferences;
}

namespace Services
{

/// The player's answer to the consent form, kept where advertising code expects to find it.
class StoredConsent
{
public:
    /// The preference that holds one character for each purpose: '1' where the player agrees to it and '0' where not.
    static constexpr std::string_view Key = "IABTCF_PurposeConsents";

    explicit StoredConsent(Engine::Preferences& preferences) : _preferences(preferences) {}

    bool HasAnswer() const;
    /// Writes it through at once, so that the question is not put twice.
    void Store(bool accepted);

private:
    Engine::Preferences& _preferences;
};

} // namespace Services
