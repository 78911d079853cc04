/*
 * Finds shown texts that were not localized: a bare term, or an English text where the current
 * language has another. A map from English texts to translated ones is built once for each check,
 * and each widget's whole text is then looked up in it.
 */
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Localization/Localization.h"
#include "tests/shots/checks/ViewChecks.h"

#include <fmt/format.h>

namespace Testing
{
using namespace Engine;

namespace
{

/// English texts that the language has a text of its own for, with that text; none that it also uses itself.
std::map<std::string, std::string, std::less<>> Untranslated(const Localization::Terms& english,
                                                             const Localization::Terms& language)
{
    // What the language itself shows under any term. An English text among these may be right as
    // it stands, so it is left out below.
    std::set<std::string, std::less<>> own;
    for (const auto& [term, text] : language)
        own.insert(text);
    std::map<std::string, std::string, std::less<>> texts;
    // Terms that share one English text share one entry, and emplace keeps the first translation
    // met.
    for (const auto& [term, text] : english)
        if (const auto translated = language.find(term);
            translated != language.end() && translated->second != text && !own.contains(text))
            texts.emplace(text, translated->second);
    return texts;
}

} // namespace

std::vector<Fault> CheckTerms(const std::vector<SurveyedWidget>& widgets, const Localization& localization)
{
    const Localization::Terms english = localization.ReadTerms(Localization::DefaultLanguage);
    const bool inEnglish = localization.CurrentLanguage() == Localization::DefaultLanguage;
    // In English there is nothing to compare, so the map stays empty; decltype names its type
    // without calling Untranslated.
    const auto untranslated = inEnglish ? decltype(Untranslated(english, english)){}
                                        : Untranslated(english, localization.ReadTerms(localization.CurrentLanguage()));

    std::vector<Fault> faults;
    for (const SurveyedWidget& widget : widgets)
    {
        if (!widget.text || !widget.IsShown())
            continue;
        const std::string& text = widget.text->GetText();
        // Tested first, so a text that is both a term and an untranslated text gives one fault,
        // for the term.
        if (english.contains(text))
            faults.push_back(
                {widget.path, Rule::Terms, fmt::format("shows the term \"{}\" in place of its text", text)});
        else if (const auto entry = untranslated.find(text); entry != untranslated.end())
            faults.push_back({widget.path, Rule::Terms,
                              fmt::format("shows the English \"{}\" where {} has \"{}\"", text,
                                          localization.CurrentLanguage(), entry->second)});
    }
    return faults;
}

} // namespace Testing
