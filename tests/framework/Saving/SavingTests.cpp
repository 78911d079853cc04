/*
 * Checks that the save survives restarts, damage, unknown members and a full disk. Most tests
 * plant or read the text under the "SaveData" preference, run the game through a start and a quit,
 * and then compare the saving service, the models and the log. Since loading happens at the start,
 * a planted save has to be in place before Start is called. Texts that could not be read in full
 * are looked for under keys beginning with "SaveData.damaged".
 */
#include "engine/Device/Preferences.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Sound/SoundModel.h"
#include "tests/game/support/Game.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;

namespace
{

/// Files in memory, on a disk that can fill up.
struct FillingDisk final : IStorage
{
    bool Exists(const std::string& name) override { return files.contains(name); }
    std::optional<std::string> Read(const std::string& name) override
    {
        return Exists(name) ? std::optional(files[name]) : std::nullopt;
    }
    void Replace(const std::string& name, std::string_view text) override
    {
        // Throws before the map is touched, so a failed write leaves the former content in place.
        if (full)
            throw StorageError("the disk is full");
        files[name] = text;
    }
    void Append(const std::string& name, std::string_view text) override { files[name] += text; }
    void Rename(const std::string&, const std::string&) override {}

    std::map<std::string, std::string> files;
    bool full = false;
};

} // namespace

TEST(Saving, ExtremeValuesReadBackExactly)
{
    using Long = std::numeric_limits<std::int64_t>;
    using Float = std::numeric_limits<float>;
    // Both ends of the range, the smallest subnormal and values that need many digits. Written
    // with six significant digits, 1.0000001 would come back as 1.
    const float floats[] = {Float::max(), Float::lowest(), Float::denorm_min(), 0.1f,
                            16777215,     1.0000001f,      7.038531e-26f};
    const std::string key = "ключ \"ñ\" 🎮";
    Game game;
    // A pointer rather than a reference, because the service has to be fetched again after the
    // restart.
    ISavingService* saving = &game.Get<ISavingService>();
    // The same key is used for a long, an int, a bool and a string, which must not overwrite one
    // another. No float is stored under it, so TryGetFloat finds nothing below.
    saving->SetLong(key, Long::max());
    saving->SetLong("least", Long::min());
    saving->SetInt(key, std::numeric_limits<int>::min());
    saving->SetBool(key, true);
    // A stored null is not the same as a missing key: reading it back gives an outer optional that
    // is set and an inner one that is empty.
    saving->SetString(key, std::nullopt);
    saving->SetString("text", key + "\n\\");
    for (const float value : floats)
        saving->SetFloat(fmt::format("{}", value), value);

    game.Restart();

    saving = &game.Get<ISavingService>();
    EXPECT_EQ(saving->TryGetLong(key), Long::max());
    EXPECT_EQ(saving->TryGetLong("least"), Long::min());
    EXPECT_EQ(saving->TryGetInt(key), std::numeric_limits<int>::min());
    EXPECT_EQ(saving->TryGetBool(key), true);
    EXPECT_EQ(saving->TryGetString(key).value(), std::nullopt);
    EXPECT_EQ(saving->TryGetString("text").value(), key + "\n\\");
    EXPECT_FALSE(saving->TryGetFloat(key));
    for (const float value : floats)
        EXPECT_EQ(saving->TryGetFloat(fmt::format("{}", value)), value);
}

TEST(Saving, ATextThatIsNoSaveIsKeptAsideBeforeItIsOverwritten)
{
    // Three kinds of damage: JSON that is cut off before its last brace, a well-formed document
    // with text where an int belongs, and a document whose root is an array instead of an object.
    for (const char* damaged : {R"({"intSaveDict": {"a": 1)", R"({"intSaveDict": {"a": "one"}})", "[]"})
    {
        Game game({.start = false});
        game.Get<Preferences>().SetString("SaveData", damaged);
        game.Start();
        // The restart gives the game the chance to write a new save, after which the copy must
        // still hold the damaged text unchanged.
        game.Restart();
        EXPECT_EQ(game.Get<Preferences>().GetString("SaveData.damaged-000001"), damaged);
        EXPECT_THAT(game.lines, testing::Contains(testing::HasSubstr("[SAVE PROVIDER] The save ")));
    }
}

/// One value is damaged in a save of 4321 coins, 17 gems, a sound setting and a few values of each kind.
struct Damage
{
    // Null when the damaged member lies at the top level of the document.
    const char* map;
    const char* key;
    // JSON text that is parsed and put in place of the good value.
    const char* value;
    /// What the log tells of it.
    const char* told;
    // The balance expected after loading; rows whose damage changes the coins override it.
    std::int64_t coins = 4321;
};

TEST(Saving, AValueThatCannotBeReadIsLeftOutAndEveryOtherValueIsKept)
{
    using Long = std::numeric_limits<std::int64_t>;
    // A number of the right kind but out of range is held at the nearest limit: 2147483648 is one
    // more than an int can hold and becomes 2147483647. A value of the wrong kind is left out, so
    // "4321" in quotes and the fraction 4321.5 both leave a balance of 0 coins.
    const Damage damages[] = {
        {"intSaveDict", "count", "2147483648", "intSaveDict/count is out of range and is held at 2147483647"},
        {"longSaveDict", "currency_amount_coins", R"("4321")", "longSaveDict/currency_amount_coins cannot be read", 0},
        {"longSaveDict", "currency_amount_coins", "4321.5", "longSaveDict/currency_amount_coins cannot be read", 0},
        {"longSaveDict", "currency_amount_coins", "1e300", "held at 9223372036854775807", Long::max()},
        {"floatSaveDict", "MUSIC", "1e40", "floatSaveDict/MUSIC is out of range and is held at 3.4"},
        {"stringSaveDict", "text", "7", "stringSaveDict/text cannot be read"},
        {"boolSaveDict", "flag", "1", "boolSaveDict/flag cannot be read"},
        {nullptr, "version", "12", "The saved version cannot be read"},
        {nullptr, "timestamp", R"("today")", "The saved timestamp cannot be read"},
        {nullptr, "boolSaveDict", "[true]", "The saved boolSaveDict cannot be read"},
    };
    std::string sound;
    {
        Game game;
        game.Send(AddCurrencyCommand{"coins", 4321, "test"});
        game.Send(AddCurrencyCommand{"gems", 17, "test"});
        game.Get<SoundModel>().VolumeMap.at(SoundType::MUSIC).Set(0.25f);
        game.Get<ISavingService>().SetString("text", "kept");
        game.Get<ISavingService>().SetInt("count", 3);
        game.Get<ISavingService>().SetBool("flag", true);
        // Quitting writes the save, so the text is taken only afterwards.
        game.Quit();
        sound = game.Get<Preferences>().GetString("SaveData");
    }
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.value);
        // A view, so that the comparisons with == below look at the characters and not at the
        // pointers.
        const std::string_view key = damage.key;
        // Parsed afresh for each row, so that the damage of one row does not carry over to the
        // next.
        Json document = Json::Parse(sound);
        (damage.map ? document[damage.map] : document)[damage.key] = Json::Parse(damage.value);
        Game game({.start = false});
        game.Get<Preferences>().SetString("SaveData", document.Dump());
        game.Start();

        const ISavingService& saving = game.Get<ISavingService>();
        EXPECT_THAT(game.lines, testing::Contains(testing::HasSubstr(damage.told)));
        EXPECT_EQ(game.Get<Preferences>().GetString("SaveData.damaged-000001"), document.Dump());
        EXPECT_EQ(game.Balance("gems"), 17);
        EXPECT_EQ(game.Balance("coins"), damage.coins);
        // A volume beyond its range is then held at full by the sound model.
        EXPECT_EQ(game.Get<SoundModel>().VolumeMap.at(SoundType::MUSIC).Value(), key == "MUSIC" ? 1.0f : 0.25f);
        EXPECT_EQ(saving.TryGetString("text"), key == "text" ? std::nullopt : std::optional(SavedString("kept")));
        // Damage to the whole boolSaveDict takes the flag with it, just as damage to the flag
        // itself does.
        EXPECT_EQ(saving.TryGetBool("flag"),
                  key == "flag" || key == "boolSaveDict" ? std::nullopt : std::optional(true));
        EXPECT_EQ(saving.TryGetInt("count"), key == "count" ? INT32_MAX : 3);
    }
}

TEST(Saving, EveryKeptCopyStaysAsItWasAndTheFirstOutlivesTheBound)
{
    Game game({.start = false});
    std::vector<std::string> damaged;
    for (int launch = 0; launch < 12; ++launch)
    {
        // The quoted amount makes the save unreadable in part, and the launch number inside it
        // makes each text different, so the copies can be told apart.
        damaged.push_back(fmt::format(R"({{"longSaveDict": {{"currency_amount_coins": "{}"}}}})", launch));
        game.Get<Preferences>().SetString("SaveData", damaged.back());
        game.Start();
        game.Quit();
    }
    const Preferences& preferences = game.Get<Preferences>();
    const std::vector<std::string> kept = preferences.KeysStartingWith("SaveData.damaged");
    ASSERT_EQ(kept.size(), 8u);
    EXPECT_EQ(preferences.GetString(kept.front()), damaged.front());
    // Of twelve copies eight remain: the first and the latest seven. With i = 1 the index is 12 -
    // 8 + 1 = 5, and with i = 7 it is 11, so the copies of launches 1 to 4 are the ones dropped.
    for (std::size_t i = 1; i < kept.size(); ++i)
        EXPECT_EQ(preferences.GetString(kept[i]), damaged[damaged.size() - kept.size() + i]);
}

TEST(Saving, MembersThatALaterVersionWroteAreWrittenBack)
{
    const std::string later = R"({"wardrobe": [{"id": 1}], "season": "winter"})";
    Game game({.start = false});
    Json document = Json::Parse(later);
    // A known value beside the unknown members shows that the document is really loaded and not
    // just passed through.
    document["intSaveDict"]["count"] = 2;
    game.Get<Preferences>().SetString("SaveData", document.Dump());
    game.Start();
    game.Restart();

    const Json written = Json::Parse(game.Get<Preferences>().GetString("SaveData"));
    EXPECT_EQ(*written.Find("wardrobe"), Json::Parse(later)["wardrobe"]);
    EXPECT_EQ(*written.Find("season"), Json("winter"));
    EXPECT_EQ(game.Get<ISavingService>().TryGetInt("count"), 2);
    // Unknown members do not count as damage, so no copy is set aside.
    EXPECT_TRUE(game.Get<Preferences>().KeysStartingWith("SaveData.damaged").empty());
}

TEST(Saving, AnOlderDocumentLoadsAndItsValuesReachTheModels)
{
    Game game({.start = false});
    // The document has no version, no timestamp and only one of the maps, and still loads. The SFX
    // volume of 9 is beyond its range and reaches the model as 1.
    game.Get<Preferences>().SetString("SaveData", R"({"floatSaveDict": {"MUSIC": 0.2, "SFX": 9}, "unknown": 1})");
    game.Start();
    EXPECT_EQ(game.Get<SoundModel>().VolumeMap.at(SoundType::MUSIC).Value(), 0.2f);
    EXPECT_EQ(game.Get<SoundModel>().VolumeMap.at(SoundType::SFX).Value(), 1);
}

TEST(Saving, AFailedWriteIsAnErrorAndQuittingSavesWhatItMissed)
{
    // Declared before the game, which holds a pointer to it through its settings.
    FillingDisk disk;
    Game game({.adjust = [&](ApplicationSettings& settings) { settings.storage = &disk; }});
    game.Send(AddCurrencyCommand{"coins", 5, "test"});
    disk.full = true;
    // The failure is logged as an error and does not escape as an exception. The 5 coins stay in
    // memory, so once there is room again the restart saves them with the later 2, making 7.
    game.Get<ISavingService>().Save();
    EXPECT_THAT(game.TakeErrors(),
                testing::Contains(testing::EndsWith("[SAVE PROVIDER] The save could not be written")));

    disk.full = false;
    game.Send(AddCurrencyCommand{"coins", 2, "test"});
    game.Restart();
    EXPECT_EQ(game.Balance("coins"), 7);
}
