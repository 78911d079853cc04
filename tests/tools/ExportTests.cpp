/*
 * Checks the configuration export and the developer commands from the outside. The first test runs
 * the export, publishes its documents to a game and compares the records in force with the ones
 * from before, then edits one price and looks for it on the screen. The second feeds the export
 * two faulty assets and looks at the errors and the files left behind. The third runs commands by
 * their words and reads what they print.
 */
#include "framework/ChainOffers/Data/ChainOffersConfiguration.h"
#include "framework/DailyBonus/Data/DailyBonusConfiguration.h"
#include "framework/Purchases/Data/PurchaseConfiguration.h"
#include "framework/Roulette/Data/RouletteConfiguration.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Skins/Data/SkinsConfiguration.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/Game.h"
#include "tests/game/support/OnlineGame.h"
#include "tools/DevCommands.h"
#include "tools/Export/ConfigurationExport.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;
using namespace Tamberlo;
using testing::HasSubstr;

namespace
{

/// The records in force, less the paths that only an exported document carries beside each asset.
template <class... Records>
std::string InForce(Game& game)
{
    // The fold dumps the records in the order of the template arguments and joins them into one
    // text, so two results can be compared only when they come from the same list of types.
    std::istringstream lines((ToJson(game.Get<IConfigurationProvider>().Get<Records>()).DumpIndented() + ...));
    std::string text;
    for (std::string line; std::getline(lines, line);)
        if (line.find("Path\": ") == std::string::npos)
            text += line + "\n";
    return text;
}

// One instantiation serves both sides of the comparison, so a record added here is checked before
// and after publishing alike.
constexpr auto AllInForce =
    InForce<PurchaseConfiguration, DailyBonusConfiguration, ChainOffersConfiguration, RouletteConfiguration,
            ParkourConfiguration, SkinPricesConfiguration, SkinRentConfiguration, SkinCollectionsConfiguration>;

} // namespace

TEST(Export, TheServedDocumentsGiveTheSameGameAndAnEditedPriceShowsInTheShop)
{
    const TemporaryFolder folder;
    ASSERT_EQ(RunDevCommand(std::vector<std::string>{"export", folder.Path()}), 0);
    std::map<std::string, std::string> documents;
    // The file's name without its extension becomes the key under which it is published:
    // PURCHASE_CONFIGURATION.json gives PURCHASE_CONFIGURATION.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        documents[file.path().stem()] = FileStorage(folder.Path()).Read(file.path().filename()).value();
    ASSERT_EQ(documents.size(), 12u);

    // The defaults are read before anything is published, and the game is quit so that the next
    // start is the one that takes the documents up.
    OnlineGame game;
    game.StartOnline();
    const std::string defaults = AllInForce(game);
    game.Quit();
    for (const auto& [key, text] : documents)
    {
        // The three bytes are the UTF-8 byte order mark, which has to stand right before the
        // opening brace.
        EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF{"));
        // The records in force do have an "icon", as the check after the restart shows, so equal
        // texts mean that the game found the icons again without this key.
        EXPECT_THAT(text, testing::Not(HasSubstr("\"icon\"")));
        game.Publish(key, {text});
    }
    game.StartOnline();
    EXPECT_EQ(AllInForce(game), defaults);
    EXPECT_THAT(defaults,
                testing::AllOf(HasSubstr("ShowRouletteChancesCommand"), HasSubstr("\"icon\": \"UI/Sprites/Gem\"")));
    game.Quit();

    std::string& catalogue = documents.at("PURCHASE_CONFIGURATION");
    // The 12 is the length of the text searched for: seven characters for the quoted key, two for
    // the colon and space, three for 240. Only the first match changes, and it has to belong to
    // bundle_pirate, which is opened below. If the price is gone from the catalogue, find returns
    // npos and replace throws.
    game.Publish("PURCHASE_CONFIGURATION", {catalogue.replace(catalogue.find("\"price\": 240"), 12, "\"price\": 77")});
    game.StartOnline();
    TakeControl(game);
    game.Send(OpenPurchaseCommand{"bundle_pirate"});
    EXPECT_EQ(game.TextOf("Big Frame/Buy/Label"), "<sprite name=\"gems\"> 77");
}

TEST(Export, ARecordThatDoesNotValidateIsNamedAndLeavesNoFile)
{
    Rig rig;
    const TemporaryFolder folder;
    // The stale file is there beforehand so that its absence at the end proves a removal, and not
    // just that nothing was written.
    folder.Write("PURCHASE_CONFIGURATION.json", "stale");
    Json catalogue = rig.Get<Assets>().ReadJson(PurchaseConfiguration::DefaultPath);
    catalogue["purchaseGroups"].AsArray()[0]["Purchases"].AsArray()[0]["hudVisual"].Erase("background");
    rig.AddAsset("Configuration/Purchase Configuration.json", catalogue.Dump());
    rig.AddAsset("Configuration/Skin Rent Configuration.json",
                 R"({"rentCooldown": 9, "rents": [{"skinId": "a", "chance": 99}]})");

    EXPECT_FALSE(ExportConfiguration(rig.Get<Assets>(), rig.Get<Log>(), folder.Path()));

    // ElementsAre wants exactly these errors in this order. Both appear, so the first bad record
    // does not stop the export from looking at the others.
    EXPECT_THAT(rig.TakeErrors(), testing::ElementsAre("Skin rent (chances) validation error",
                                                       "Purchase (starter_pack) base hud validation error"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "PURCHASE_CONFIGURATION.json"));
    // A sound document is still written although the export as a whole returns false.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "ADS_CONFIGURATION.json"));
}

TEST(DevCommands, ListsPrintTheirChoicesAndMistakesAreExplained)
{
    // The words are what follows the program's name, and the text may be any part of the output.
    struct Case
    {
        std::vector<std::string> words;
        bool succeeds;
        const char* says;
    };
    // /dev/null is not a directory, so no folder can be made beneath it, whoever runs the test.
    const Case cases[] = {
        {{"list", "skins"}, true, "Hat/hat_crown"},
        {{"list", "purchases"}, true, "features/starter_pack"},
        {{"list", "hats"}, false, "Usage: tamberlo-dev list currencies|"},
        {{"export"}, false, "Usage: tamberlo-dev export FOLDER"},
        {{"export", "/dev/null/folder"}, false, "Cannot write to /dev/null/folder"},
    };
    for (const Case& each : cases)
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunDevCommand(each.words) == 0, each.succeeds);
        std::fflush(stdout);
        // The two streams are joined, so a case does not say which of them carries its text.
        EXPECT_THAT(testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr(),
                    HasSubstr(each.says));
    }
}
