#include "engine/Device/Preferences.h"
#include "framework/UI/IUIService.h"
#include "tests/game/support/Monkey.h"
#include "tests/game/support/OnlineGame.h"

#include <gtest/gtest.h>

namespace Tamberlo
{
namespace
{

using namespace Engine;
using namespace Korvane;
using namespace Testing;

void Gather(Json& value, std::vector<Json*>& values)
{
    values.push_back(&value);
    if (value.IsArray())
        for (Json& element : value.AsArray())
            Gather(element, values);
    else if (value.IsObject())
        for (auto& member : value.AsObject())
            Gather(member.second, values);
}

/// Changes one value: to another of the document's, to one of any kind, or to an absurd one of its own kind.
Json Mutated(Json document, Random& random, std::string& story)
{
    const Json anything = Json::Parse(R"([null, true, 0.5, "text", [], {}, [null], [[]]])");
    const Json numbers = Json::Parse("[0, -1, 1e-30, 1e30, -1e30, 1000, 2147483647, -2147483648, 9223372036854775807]");
    const Json texts = Json::Parse(R"(["", "Nowhere", "UI/UI Root", "../..", "{0}{", "<sprite name=\"", "coins"])");
    std::vector<Json*> values;
    Gather(document, values);
    Json& value = *random.Pick(values);
    const std::string before = value.Dump();

    const int roll = random.Index(5);
    if (roll == 0)
        value = random.Pick(anything.AsArray());
    else if (roll > 1 && value.IsNumber())
        value = random.Pick(numbers.AsArray());
    else if (roll > 1 && value.IsString())
        value = random.Pick(texts.AsArray());
    else if (roll > 1 && value.IsArray() && !value.AsArray().empty())
        value.AsArray().resize(random.Index(40), Json(value.AsArray().front()));
    else if (roll > 1 && value.IsObject() && !value.AsObject().empty())
        value.AsObject().erase(value.AsObject().begin() + random.Index(value.AsObject().size()));
    else
        value = Json(*random.Pick(values));
    story += fmt::format("{:.80} became {:.80}\n", before, value.Dump());
    return document;
}

/// Each launch has a mutation in the save and one in each of the twelve documents.
TEST(Endurance, MutatedSavesAndDocumentsAlwaysReachPlay)
{
    const std::pair<const char*, const char*> documents[] = {{"GAME", "Game"},
                                                             {"INPUT", "Input"},
                                                             {"ADS", "Ads"},
                                                             {"DAILY_BONUS", "Daily Bonus"},
                                                             {"CHAIN_OFFERS", "Chain Offers"},
                                                             {"ROULETTE", "Roulette"},
                                                             {"PURCHASE", "Purchase"},
                                                             {"PRESENT", "Present"},
                                                             {"PARKOUR", "Parkour"},
                                                             {"SKIN_RENT", "Skin Rent"},
                                                             {"SKIN_PRICES", "Skin Prices"},
                                                             {"SKIN_COLLECTIONS", "Skin Collections"}};
    std::string save;
    {
        Game game({.mobile = true});
        Monkey monkey(game, 1);
        for (int act = 0; act < 40; ++act)
            monkey.Act();
        game.Quit();
        save = game.Get<Preferences>().GetString("SaveData");
    }

    const int firstSeed = FromEnvironment("TAMBERLO_SEED", 1);
    for (int seed = firstSeed; seed < firstSeed + FromEnvironment("TAMBERLO_MUTATED_LAUNCHES", 3); ++seed)
    {
        Random random(seed);
        OnlineGame game;
        std::string story = fmt::format("with seed {}\n", seed);
        game.Get<Preferences>().SetString("SaveData", Mutated(Json::Parse(save), random, story).Dump());
        for (const auto& [key, name] : documents)
            game.Publish(
                fmt::format("{}_CONFIGURATION", key),
                {Mutated(game.Shipped(fmt::format("Configuration/{} Configuration", name)), random, story).Dump()});
        // A crash leaves no trace but this.
        fmt::print("seed {}\n", seed);
        std::fflush(stdout);
        SCOPED_TRACE(story);

        EXPECT_NO_THROW({
            game.StartOnline();
            for (const char* screen : {ScreenIds::Shop, ScreenIds::Roulette, ScreenIds::SkinSelector})
                game.Get<IUIService>().OpenScreen(screen);
            TakeControl(game);
            EXPECT_TRUE(Monkey(game, seed).GetBackToRunning());
        });
        game.TakeErrors();
    }
}

} // namespace
} // namespace Tamberlo
