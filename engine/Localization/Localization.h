#pragma once

#include "engine/Core/Signal.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine
{

class Assets;
class Log;

/// The game's texts by term, in the current language. A language is a folder of `Localization/` whose files, one for
/// each feature, map terms to texts.
class Localization
{
public:
    using Terms = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view DefaultLanguage = "English";

    Localization(const Assets& assets, const Log& log);

    /// Sorted by name.
    const std::vector<std::string>& Languages() const { return _languages; }
    bool HasLanguage(std::string_view language) const;
    const std::string& CurrentLanguage() const { return _language; }

    /// A language that the game lacks is logged as an error, and changes nothing.
    void SetLanguage(std::string_view language);

    /// A missing term is logged as an error and stands for itself. The empty term is the empty text.
    std::string Translate(std::string_view term) const;

    /// Throws `ContentError` for a broken file, and for a term that two files define.
    Terms ReadTerms(std::string_view language) const;

    Signal<> onLanguageChanged;

private:
    const Assets& _assets;
    const Log& _log;
    std::vector<std::string> _languages;
    std::string _language;
    Terms _terms;
};

} // namespace Engine
