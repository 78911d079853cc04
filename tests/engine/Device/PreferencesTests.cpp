/*
 * Checks that saved preferences survive failing disks and damaged files. A FileStorage takes a
 * callback that decides whether an operation fails, which lets a test break the disk at a chosen
 * moment, while a second, healthy storage on the same folder shows what really lies there.
 */
#include "engine/Core/Log.h"
#include "engine/Device/Desktop/FileStorage.h"
#include "engine/Device/Preferences.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

class PreferenceStore : public testing::Test
{
protected:
    // Loads a new Preferences from the healthy disk, so the answer comes from the file and not
    // from the memory of the object under test.
    std::string Stored() { return Preferences(disk, log).GetString("save"); }

    Testing::TemporaryFolder folder;
    FileStorage disk{folder.Path()};
    int errors = 0;
    Log log{[this](LogLevel level, std::string_view) { errors += level == LogLevel::Error; }};
};

TEST_F(PreferenceStore, AFlushCutOffAtAnyOperationLeavesTheOldOrTheNewAndIsTriedAgain)
{
    // Quotes, a line break and Cyrillic letters make the value depend on correct escaping.
    const std::string fresh = "{\"монеты\": 1}\n";
    std::set<std::string> outcomes;
    for (int allowed = 0;; ++allowed)
    {
        SCOPED_TRACE(allowed);
        folder.Write("preferences.json", R"({"save": "old"})");
        int left = INT_MAX;
        // Lets exactly as many operations through as left says: with 2 the calls see 2 and 1 and
        // pass, the third sees 0 and fails, as do those after it.
        FileStorage failing(folder.Path(), [&] { return left-- <= 0; });
        Preferences preferences(failing, log);
        preferences.SetString("save", fresh);

        left = allowed;
        // The loop ends at the first allowance that suffices for a whole flush, so each possible
        // breaking point before it has been tried.
        if (preferences.Flush())
            break;
        outcomes.insert(Stored());
        EXPECT_EQ(std::exchange(errors, 0), 1);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.new"));

        left = INT_MAX;
        EXPECT_TRUE(preferences.Flush());
        EXPECT_EQ(Stored(), fresh);
    }
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("old", fresh));
}

TEST_F(PreferenceStore, EveryUnreadableFileIsKept)
{
    const std::string damaged[] = {R"({"save": "cut o)", "", "[1]", R"({"save": {}})"};
    for (const std::string& text : damaged)
    {
        folder.Write("preferences.json", text);
        Preferences preferences(disk, log);
        preferences.SetString("save", "new");
        EXPECT_TRUE(preferences.Flush());
    }

    EXPECT_EQ(Stored(), "new");
    // Each round sets the previous damaged file aside under the next free number, so all four
    // texts can still be read.
    for (std::size_t i = 0; i < std::size(damaged); ++i)
        EXPECT_EQ(disk.Read(fmt::format("preferences.damaged-{}.json", i + 1)), damaged[i]);
}

TEST_F(PreferenceStore, AFileThatTheDiskWouldNotGiveUpIsNotOverwrittenOnceItRecovers)
{
    const std::string precious = R"({"save": "precious"})";
    folder.Write("preferences.json", precious);
    // The disk is broken just while Preferences loads. The later flush works, and must move the
    // unread file aside before it writes.
    bool isBroken = true;
    FileStorage failing(folder.Path(), [&] { return isBroken; });
    Preferences preferences(failing, log);

    isBroken = false;
    preferences.SetString("save", "new");
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(disk.Read("preferences.damaged-1.json"), precious);
}

} // namespace
} // namespace Engine
