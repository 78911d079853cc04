/*
 * Keeps the answer as eleven equal characters. A refusal is eleven zeros and not an empty text, so
 * HasAnswer counts it as an answer too.
 */
#include "services/Consent/StoredConsent.h"

#include "engine/Device/Preferences.h"

namespace Services
{

bool StoredConsent::HasAnswer() const
{
    return !_preferences.GetString(Key).empty();
}

void StoredConsent::Store(bool accepted)
{
    constexpr std::size_t PurposeCount = 11;
    _preferences.SetString(Key, std::string(PurposeCount, accepted ? '1' : '0'));
    _preferences.Flush();
}

} // namespace Services
