/*
 * Keeps the terms of one language in memory and looks texts up there. The languages on offer are
 * gathered once, at construction, from the folders that hold JSON files. A change of language
 * reads the new terms in full, then swaps them in and signals, so listeners already get the new
 * texts.
 */
#include "engine/Localization/Localization.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{
namespace
{

constexpr std::string_view Folder = "Localization";

} // namespace

Localization::Localization(const Assets& assets, const Log& log)
    : _assets(assets), _log(log), _language(DefaultLanguage), _terms(ReadTerms(_language))
{
    for (const std::string& path : assets.List(Folder, ".json", true))
    {
        const std::string language = std::filesystem::path(path).parent_path().filename().string();
        // A language with several files turns up once for each, but is listed once.
        if (!HasLanguage(language))
            _languages.push_back(language);
    }
}

bool Localization::HasLanguage(std::string_view language) const
{
    return std::find(_languages.begin(), _languages.end(), language) != _languages.end();
}

void Localization::SetLanguage(std::string_view language)
{
    if (language == _language)
        return;
    if (!HasLanguage(language))
    {
        _log.Error(fmt::format("{}: there is no language \"{}\"", Folder, language));
        return;
    }
    // Read before `_language` changes: if this throws, the old language and its terms both stay.
    _terms = ReadTerms(language);
    _language = language;
    onLanguageChanged.Emit();
}

std::string Localization::Translate(std::string_view term) const
{
    if (const auto entry = _terms.find(term); entry != _terms.end())
        return entry->second;
    if (!term.empty())
        _log.Error(fmt::format("{}/{}: there is no term \"{}\"", Folder, _language, term));
    return std::string(term);
}

Localization::Terms Localization::ReadTerms(std::string_view language) const
{
    Terms all;
    for (const std::string& path : _assets.List(fmt::format("{}/{}", Folder, language), ".json"))
    {
        auto terms = FromJson<Terms>(_assets.ReadJson(path), {.file = path});
        // `merge` moves over only the terms that `all` lacks, so whatever stays behind in `terms`
        // is a duplicate.
        all.merge(terms);
        if (!terms.empty())
            throw ContentError(fmt::format("{}: another file defines \"{}\" too", path, terms.begin()->first));
    }
    return all;
}

} // namespace Engine
