/*
 * Starts the game on a save and configuration documents that have each been given one random
 * change, and checks that it still opens its screens and gets to running. A short monkey run makes
 * the save first. Each seed then changes fresh copies of that save and of the shipped documents,
 * publishes the documents and launches. A callback handed to the start compares the untouched save
 * entries with what the saving service reads.
 */
#include "engine/Device/Preferences.h"
#include "framework/Saving/ISavingService.h"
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

// Collects pointers to the value itself and to everything below it, so whole arrays and objects
// can be picked as well as single values: {"a": [1, 2]} gives four. The pointers lead into the
// document and hold only until its structure changes, which is why one gathering serves one
// change.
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
    // The root is always among the values, so there is something to pick even in an empty
    // document, and the whole document may be what is replaced.
    Json& value = *random.Pick(values);
    const std::string before = value.Dump();

    // Roll 0 puts in a value of any kind, roll 1 copies another value of the document, and rolls 2
    // to 4 stay within the value's own kind. Booleans, nulls and empty containers have no branch
    // of their own, so they take the copy on those rolls too.
    const int roll = random.Index(5);
    // The array's filler and the copied value are made as separate Json objects first, because the
    // source may lie inside the very value that is being overwritten or resized.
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
    // Each side is cut to 80 characters, since the changed value may be a whole document.
    story += fmt::format("{:.80} became {:.80}\n", before, value.Dump());
    return document;
}

/// Every value of the save that the mutation has left as it was must be read as it was: one damaged value loses no
/// other. Returns how many were compared.
int ExpectSoundValuesRead(const Json& sound, const Json& mutated, const ISavingService& saving)
{
    // The test itself sets this one at each launch.
    constexpr std::string_view SetByTheTest = "DAILY_BONUS_LAST_CLAIMED";
    int compared = 0;
    for (const auto& [map, values] : sound.AsObject())
    {
        // The change may have hit the root or the map itself. A map that is gone or is no longer
        // an object has no untouched entries left to compare.
        const Json* kept = mutated.IsObject() ? mutated.Find(map) : nullptr;
        if (!values.IsObject() || !kept || !kept->IsObject())
            continue;
        for (const auto& [key, value] : values.AsObject())
        {
            const Json* now = kept->Find(key);
            if (!now || !(*now == value) || key == SetByTheTest)
                continue;
            SCOPED_TRACE(fmt::format("{}/{}", map, key));
            // Counted up front and taken back in the last branch, for a map whose name is none of
            // the five, so the result holds only comparisons that were made.
            ++compared;
            // The document's numbers are wider than a float: 0.1 as a double is not equal to 0.1f,
            // so the expected value is narrowed before it is compared. A null among the strings is
            // expected as a default SavedString.
            if (map == "intSaveDict")
                EXPECT_EQ(saving.TryGetInt(key), value.AsInteger());
            else if (map == "longSaveDict")
                EXPECT_EQ(saving.TryGetLong(key), value.AsInteger());
            else if (map == "boolSaveDict")
                EXPECT_EQ(saving.TryGetBool(key), value.AsBool());
            else if (map == "floatSaveDict")
                EXPECT_EQ(saving.TryGetFloat(key), static_cast<float>(value.AsNumber()));
            else if (map == "stringSaveDict")
                EXPECT_EQ(saving.TryGetString(key), value.IsNull() ? SavedString() : SavedString(value.AsString()));
            else
                --compared;
        }
    }
    return compared;
}

/// Each launch has a mutation in the save and one in each of the twelve documents.
TEST(Endurance, MutatedSavesAndDocumentsAlwaysReachPlay)
{
    // The first name makes the published key and the second the shipped asset:
    // "GAME_CONFIGURATION" and "Configuration/Game Configuration".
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
        // The seed is fixed here, so TAMBERLO_SEED varies the changes and not the play that makes
        // the save.
        Monkey monkey(game, 1);
        for (int act = 0; act < 40; ++act)
            monkey.Act();
        game.Quit();
        save = game.Get<Preferences>().GetString("SaveData");
    }

    int soundValues = 0;
    const int firstSeed = FromEnvironment("TAMBERLO_SEED", 1);
    // Launches take consecutive seeds: starting from 7, the default three are 7, 8 and 9. One of
    // them can be repeated alone by starting from its seed with a single launch.
    for (int seed = firstSeed; seed < firstSeed + FromEnvironment("TAMBERLO_MUTATED_LAUNCHES", 3); ++seed)
    {
        Random random(seed);
        OnlineGame game;
        std::string story = fmt::format("with seed {}\n", seed);
        // The save is parsed anew for each launch, so changes do not pile up. All picks of a
        // launch come from one generator, so reordering the documents would alter what a seed
        // produces.
        const Json mutatedSave = Mutated(Json::Parse(save), random, story);
        game.Get<Preferences>().SetString("SaveData", mutatedSave.Dump());
        for (const auto& [key, name] : documents)
            game.Publish(
                fmt::format("{}_CONFIGURATION", key),
                {Mutated(game.Shipped(fmt::format("Configuration/{} Configuration", name)), random, story).Dump()});
        // A crash leaves no trace but this.
        fmt::print("seed {}\n", seed);
        // Without the flush the seed could still sit in the output buffer when the process dies.
        std::fflush(stdout);
        SCOPED_TRACE(story);

        // The values are compared in the start's callback and not after the monkey, because
        // playing changes what is saved.
        EXPECT_NO_THROW({
            game.StartOnline(
                [&]
                { soundValues += ExpectSoundValuesRead(Json::Parse(save), mutatedSave, game.Get<ISavingService>()); });
            for (const char* screen : {ScreenIds::Shop, ScreenIds::Roulette, ScreenIds::SkinSelector})
                game.Get<IUIService>().OpenScreen(screen);
            TakeControl(game);
            EXPECT_TRUE(Monkey(game, seed).GetBackToRunning());
        });
        // Complaints about changed data are taken and not judged; the test looks at exceptions,
        // untouched values and the way back to running.
        game.TakeErrors();
    }
    fmt::print("{} sound values read back as they were\n", soundValues);
}

} // namespace
} // namespace Tamberlo
