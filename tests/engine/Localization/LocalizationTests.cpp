/*
 * Checks the shipped translations against each other, and how labels and the Localization service
 * react to changes and mistakes. Each test builds its own Rig, so a language set in one does not
 * reach the next.
 */
#include "engine/Canvas/Graphics/LocalizedText.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Core/Fields.h"
#include "engine/Localization/Localization.h"
#include "engine/Scene/Object.h"
#include "tests/support/Rig.h"

using namespace Engine;
using namespace testing;
using Testing::Rig;

TEST(Localization, EveryShippedLanguageHasTheSameTerms)
{
    Rig rig;
    const auto& localization = rig.Get<Localization>();
    const auto termsOf = [&](std::string_view language)
    {
        std::vector<std::string> terms;
        for (const auto& [term, text] : localization.ReadTerms(language))
        {
            EXPECT_FALSE(text.empty()) << language << ": " << term;
            terms.push_back(term);
        }
        return terms;
    };

    EXPECT_THAT(localization.Languages(), IsSupersetOf({"English", "Russian", "Spanish"}));
    // ContainerEq also compares the order, so the terms must come out of ReadTerms in the same
    // sequence for each language.
    for (const std::string& language : localization.Languages())
        EXPECT_THAT(termsOf(language), ContainerEq(termsOf("English"))) << language;
}

TEST(Localization, TextsFollowTheLanguageAlsoWhileHidden)
{
    Rig rig;
    Object& label = rig.Spawn(R"({"Text": {}, "LocalizedText": {"term": "Common/Free"}})");
    const Text& text = label.Require<Text>();
    EXPECT_EQ(text.GetText(), "Free");

    // The language changes while the label is inactive, so it has to catch up by the time it is
    // active again.
    label.SetActive(false);
    rig.Get<Localization>().SetLanguage("Russian");
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "Бесплатно");

    label.Require<LocalizedText>().SetTerm("Common/Claim");
    EXPECT_EQ(text.GetText(), "Забрать");
}

TEST(Localization, MistakesAreNamed)
{
    Rig rig;
    auto& localization = rig.Get<Localization>();

    // An unknown term is shown as it is, and an unknown language leaves the current one in place;
    // both are reported as errors.
    EXPECT_EQ(localization.Translate("No/Such"), "No/Such");
    localization.SetLanguage("Latin");
    EXPECT_EQ(localization.CurrentLanguage(), "English");
    EXPECT_THAT(rig.TakeErrors(), ElementsAre(HasSubstr("No/Such"), HasSubstr("Latin")));

    // Spanish already has this term, so a second file that defines it must make ReadTerms throw
    // and not pick one.
    rig.AddAsset("Localization/Spanish/Twice.json", R"({"Common/Free": "Libre"})");
    EXPECT_THAT([&] { localization.ReadTerms("Spanish"); }, ThrowsMessage<ContentError>(HasSubstr("Common/Free")));
}
