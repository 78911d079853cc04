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
    const float floats[] = {Float::max(), Float::lowest(), Float::denorm_min(), 0.1f,
                            16777215,     1.0000001f,      7.038531e-26f};
    const std::string key = "ключ \"ñ\" 🎮";
    Game game;
    ISavingService* saving = &game.Get<ISavingService>();
    saving->SetLong(key, Long::max());
    saving->SetLong("least", Long::min());
    saving->SetInt(key, std::numeric_limits<int>::min());
    saving->SetBool(key, true);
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
    for (const char* damaged : {R"({"intSaveDict": {"a": 1)", R"({"intSaveDict": {"a": "one"}})", "[]"})
    {
        Game game({.start = false});
        game.Get<Preferences>().SetString("SaveData", damaged);
        game.Start();
        game.Restart();
        EXPECT_EQ(game.Get<Preferences>().GetString("SaveData.damaged"), damaged);
        EXPECT_THAT(game.lines, testing::Contains(testing::HasSubstr("[SAVE PROVIDER] The save cannot be read")));
    }
}

TEST(Saving, AnOlderDocumentLoadsAndItsValuesReachTheModels)
{
    Game game({.start = false});
    game.Get<Preferences>().SetString("SaveData", R"({"floatSaveDict": {"MUSIC": 0.2, "SFX": 9}, "unknown": 1})");
    game.Start();
    EXPECT_EQ(game.Get<SoundModel>().VolumeMap.at(SoundType::MUSIC).Value(), 0.2f);
    EXPECT_EQ(game.Get<SoundModel>().VolumeMap.at(SoundType::SFX).Value(), 1);
}

TEST(Saving, AFailedWriteIsAnErrorAndQuittingSavesWhatItMissed)
{
    FillingDisk disk;
    Game game({.adjust = [&](ApplicationSettings& settings) { settings.storage = &disk; }});
    game.Send(AddCurrencyCommand{"coins", 5, "test"});
    disk.full = true;
    game.Get<ISavingService>().Save();
    EXPECT_THAT(game.TakeErrors(),
                testing::Contains(testing::EndsWith("[SAVE PROVIDER] The save could not be written")));

    disk.full = false;
    game.Send(AddCurrencyCommand{"coins", 2, "test"});
    game.Restart();
    EXPECT_EQ(game.Balance("coins"), 7);
}
