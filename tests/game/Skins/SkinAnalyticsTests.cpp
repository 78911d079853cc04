/*
 * Checks which analytics events unlocking a skin sends, in what order and with what text, for both
 * the JSON client and the flat one. Changes to the configuration go in first, then Start launches
 * the game and fills the purse. After that each purchase is followed by a reading of the events:
 * NewEvents moves a mark forward and returns just what came since its last call, while JsonEvents
 * and FlatEvents return the whole history. The long test is therefore one chain, in which each
 * step relies on the purchases and counts before it.
 */
#include "engine/Assets/Assets.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "framework/UI/IUIService.h"
#include "game/Big Checkpoint/ShopStand.h"
#include "services/Analytics/FlatAnalyticsClient.h"
#include "tests/game/support/AnalyticEvents.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/SkinPicking.h"
#include "tests/support/Pointing.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class SkinAnalytics : public testing::Test
{
protected:
    /// Lays these members over a shipped configuration, before the game is started.
    void Configure(const std::string& path, std::string_view members)
    {
        // Replaces whole top-level members and does not merge inside them: passing "collections"
        // drops the entire shipped list, while members that are not named stay as they were.
        Json document = game.Get<Assets>().ReadJson(path);
        const Json changes = Json::Parse(members);
        for (const auto& [name, value] : changes.AsObject())
            document[name] = value;
        game.AddAsset(path + ".json", document.Dump());
    }

    void Start()
    {
        game.Start();
        TakeControl(game);
        // Enough for the fixed prices below: the hat takes 100 of the coins, and the bundle and
        // the box take 240 and 300 of the gems, which leaves 460 gems for the stands.
        game.Send(AddCurrencyCommand{"coins", 1000, "test"});
        game.Send(AddCurrencyCommand{"gems", 1000, "test"});
    }

    /// The JSON client's events about skins, and those round them, since the last call.
    std::vector<std::string> NewEvents()
    {
        std::vector<std::string> events;
        const auto all = JsonEvents(game);
        // "Skin " with its blank takes in both Skin Progression and Skin Collection. No event can
        // begin with two of these names, so none is added twice.
        for (std::size_t i = _seen; i < all.size(); ++i)
            for (const char* name : {"Skin ", "Hub Skin", "Reward Received", "Currency Spend", "Purchase Completed"})
                if (all[i].starts_with(name))
                    events.push_back(all[i]);
        // The mark moves past events that were filtered out as well, so they are not looked at
        // again. This needs a list that only grows at its end.
        _seen = all.size();
        return events;
    }

    /// The flat client's events of that name, as "name: parameter=value...".
    std::vector<std::string> FlatEvents(const std::string& name)
    {
        std::vector<std::string> events;
        // A file that does not exist yet reads as empty text, which gives no events and no
        // failure.
        std::istringstream lines(game.Get<IStorage>().Read(Services::FlatAnalyticsClient::FileName).value_or(""));
        for (std::string line; std::getline(lines, line);)
        {
            // The file holds one JSON object to a line, so each line is parsed by itself.
            const Json event = Json::Parse(line);
            if (!event.Find("event") || event.Find("event")->AsString() != name)
                continue;
            std::string text = name + ":";
            // Takes each parameter's name and value by their position in the object, first and
            // second. The value is dumped as JSON, so text keeps its quotes while numbers and null
            // have none: Unlocked="bundle_pirate_3" but Count=1.
            for (const Json& parameter : event.Find("parameters")->AsArray())
                text += " " + parameter.AsObject()[0].second.AsString() + "=" + parameter.AsObject()[1].second.Dump();
            events.push_back(text);
        }
        return events;
    }

    // Opening the offer by command brings it up in the shop's big frame, where its Buy button is
    // pressed. Closing every screen afterwards also clears whatever the purchase opened, so the
    // next step starts from the hub.
    void BuyInTheShop(const std::string& offer)
    {
        game.Send(OpenPurchaseCommand{offer});
        game.Click("UI Shop Screen/Big Frame/Buy");
        game.Get<IUIService>().CloseAllNonHUDScreens();
    }

    Game game{{.mobile = true, .start = false}};

private:
    // How many entries of the full event list NewEvents has already gone through.
    std::size_t _seen = 0;
};

TEST_F(SkinAnalytics, EachWayOfUnlockingNamesItsUnlockerAfterTheSkinsCollectionAndBeforeItsReward)
{
    // An id in lower case with a blank is sent in capitals with an underscore, except as a collection's member.
    for (const char* path : {"Configuration/Skins Configuration", "Configuration/Skin Prices Configuration"})
    {
        std::string text = game.Get<Assets>().ReadJson(path).Dump();
        // The search includes the quotes, so it matches the whole id and no longer name that
        // contains it; with them it is 11 characters long. The loop ends because the new text does
        // not contain the old.
        for (std::size_t at; (at = text.find("\"hat_party\"")) != std::string::npos;)
            text.replace(at, 11, "\"Party hat\"");
        // Both files must carry the new id, or the renamed skin would no longer match its price.
        game.AddAsset(std::string(path) + ".json", text);
    }
    Configure("Configuration/Skin Collections Configuration", R"({"collections": [
        {"id": "pirate", "skins": ["hat_pirate", "outerwear_pirate", "mustache_pirate"]},
        {"id": "party", "skins": ["Party hat", "face_clown"]}]})");
    Start();
    // ElementsAre also fixes the order and allows nothing extra. The default skins belong to
    // neither collection configured above, so no Skin Collection event appears among them.
    EXPECT_THAT(NewEvents(), ElementsAre(R"(Skin Progression: {"BODY_ROOKIE":{"Unlocked":"default_skin"}})",
                                         R"(Skin Progression: {"FACE_SMILE":{"Unlocked":"default_skin"}})",
                                         R"(Skin Progression: {"HAT_CAP":{"Unlocked":"default_skin"}})",
                                         R"(Skin Progression: {"OUTERWEAR_HOODIE":{"Unlocked":"default_skin"}})",
                                         R"(Skin Progression: {"PANTS_SHORTS":{"Unlocked":"default_skin"}})",
                                         R"(Skin Progression: {"BACKPACK_DAYPACK":{"Unlocked":"default_skin"}})",
                                         R"(Skin Progression: {"GLIDER_CANOPY":{"Unlocked":"default_skin"}})"));

    TryOn(game, "Party hat");
    game.Click("Buy For Currency");
    game.Click("Skins Screen/Close");
    EXPECT_THAT(NewEvents(),
                ElementsAre(R"(Currency Spend: {"coins":{"skin_selector_currency_purchase_Party hat":{"100":null}}})",
                            R"(Skin Collection: {"party":{"Party hat":null,"Count":1}})",
                            R"(Skin Progression: {"PARTY_HAT":{"Unlocked":"skin_selector_currency_purchase"}})"));

    BuyInTheShop("bundle_pirate");
    // Each skin of the bundle sends its collection, its progress and then its reward. The count
    // rises 1, 2, 3, and the third skin makes all three of "pirate" owned, which adds "Completed".
    // The coins are no skin and send only a reward.
    EXPECT_THAT(NewEvents(),
                ElementsAre(R"(Currency Spend: {"gems":{"purchase_bundle_pirate":{"240":null}}})",
                            R"(Skin Collection: {"pirate":{"hat_pirate":null,"Count":1}})",
                            R"(Skin Progression: {"HAT_PIRATE":{"Unlocked":"bundle_pirate_1"}})",
                            R"(Reward Received: {"bundle_pirate_1":{"purchase_bundle_pirate":null}})",
                            R"(Skin Collection: {"pirate":{"outerwear_pirate":null,"Count":2}})",
                            R"(Skin Progression: {"OUTERWEAR_PIRATE":{"Unlocked":"bundle_pirate_2"}})",
                            R"(Reward Received: {"bundle_pirate_2":{"purchase_bundle_pirate":null}})",
                            R"(Skin Collection: {"pirate":{"mustache_pirate":null,"Count":3,"Completed":null}})",
                            R"(Skin Progression: {"MUSTACHE_PIRATE":{"Unlocked":"bundle_pirate_3"}})",
                            R"(Reward Received: {"bundle_pirate_3":{"purchase_bundle_pirate":null}})",
                            R"(Reward Received: {"bundle_pirate_coins":{"purchase_bundle_pirate":null}})",
                            R"(Purchase Completed: {"bundle_pirate":null,"Count Currency":1})"));

    // The box draws at random, so the skin is found by comparison: whatever is unlocked afterwards
    // but not in this list is the one drawn. Pointers suffice, as the game is not restarted in
    // between.
    std::vector<const Skin*> owned;
    for (const auto& [id, skin] : game.Get<ISkinsRegistry>().IdSkinMap())
        if (skin->Unlocked)
            owned.push_back(skin);
    BuyInTheShop("box_legendary");
    std::string drawn;
    for (const auto& [id, skin] : game.Get<ISkinsRegistry>().IdSkinMap())
        if (skin->Unlocked && std::find(owned.begin(), owned.end(), skin) == owned.end())
            drawn = skin->AnalyticsName();
    // "Count Currency" is 2 because the bundle was the first shop purchase paid in currency. The
    // hat bought on the skins screen sent no Purchase Completed and did not count.
    EXPECT_THAT(NewEvents(), ElementsAre(R"(Currency Spend: {"gems":{"purchase_box_legendary":{"300":null}}})",
                                         R"(Skin Progression: {")" + drawn + R"(":{"Unlocked":"RANDOM_SKIN"}})",
                                         R"(Reward Received: {"box_legendary":{"purchase_box_legendary":null}})",
                                         R"(Purchase Completed: {"box_legendary":null,"Count Currency":2})"));

    Autopilot pilot(game);
    for (const char* name : {"Stand 1", "Stand 2"})
    {
        const ShopStand& stand = game.Find(name).Require<ShopStand>();
        // Name, price and currency are copied before the purchase, so the expected texts do not
        // depend on what the stand holds once its skin is sold.
        const std::string skin = stand.OfferedSkin()->AnalyticsName();
        const std::string price = std::to_string(stand.Price()), currency = stand.PriceDefinition().id;
        pilot.WalkTo(stand.GetObject().Position(), 4);
        game.Click("Buy Skin");
        game.Get<IUIService>().CloseAllNonHUDScreens();
        // The count of hub purchases runs on over both stands and does not start again for each.
        const std::string count = name == std::string("Stand 1") ? "1" : "2";
        // Doubled braces stand for single ones in a fmt pattern. With "coins" and 100, the first
        // line becomes Currency Spend: {"coins":{"parkour_checkpoint_shop_stand":{"100":null}}}.
        EXPECT_THAT(
            NewEvents(),
            ElementsAre(fmt::format(R"(Currency Spend: {{"{}":{{"parkour_checkpoint_shop_stand":{{"{}":null}}}}}})",
                                    currency, price),
                        fmt::format(R"(Skin Progression: {{"{}":{{"Unlocked":"big_checkpoint_shop_stand"}}}})", skin),
                        fmt::format(R"(Hub Skin Purchased: {{"Skin Id":"{}","Count":{}}})", skin, count)));
    }

    game.Restart();
    TakeControl(game);
    EXPECT_THAT(NewEvents(), IsEmpty()) << "owned skins are not unlocked again";
}

TEST_F(SkinAnalytics, ACollectionCountsItsOwnedSkinsAndIsWholeOnlyWhenAllOfThemExist)
{
    // A skin in two collections counts for the later; a default is owned from the first start.
    Configure("Configuration/Skin Collections Configuration", R"({"collections": [
        {"id": "early", "skins": ["hat_pirate"]},
        {"id": "crew", "skins": ["hat_cap", "outerwear_pirate", "mustache_pirate"]},
        {"id": "hats", "skins": ["hat_pirate", "hat_lost"]}]})");
    Start();
    // Of the default skins only hat_cap is in a collection here, so the first start sends one
    // event, with "crew" at 1 of 3.
    EXPECT_THAT(JsonEvents(game, "Skin Collection"),
                ElementsAre(R"(Skin Collection: {"crew":{"hat_cap":null,"Count":1}})"));

    // The bundle's hat counts for "hats" and not for "early". That makes 1 of 2 there, and as
    // "hat_lost" is never owned, "hats" is not completed. The other two pieces bring "crew" from 1
    // to 3, which is all of it.
    BuyInTheShop("bundle_pirate");
    EXPECT_THAT(JsonEvents(game, "Skin Collection"),
                ElementsAre(R"(Skin Collection: {"crew":{"hat_cap":null,"Count":1}})",
                            R"(Skin Collection: {"hats":{"hat_pirate":null,"Count":1}})",
                            R"(Skin Collection: {"crew":{"outerwear_pirate":null,"Count":2}})",
                            R"(Skin Collection: {"crew":{"mustache_pirate":null,"Count":3,"Completed":null}})"));
    // The flat form carries no collection id, so the counts of "crew" and "hats" can be told apart
    // only by the skin beside them.
    EXPECT_THAT(FlatEvents("Skin Collection"),
                ElementsAre(R"(Skin Collection: hat_cap=null Count=1)", R"(Skin Collection: hat_pirate=null Count=1)",
                            R"(Skin Collection: outerwear_pirate=null Count=2)",
                            R"(Skin Collection: mustache_pirate=null Count=3 Completed=null)"));
    // The bundle's third skin was the last to be unlocked, so its event closes the list.
    EXPECT_THAT(FlatEvents("Skin Progression").back(), R"(Skin Progression: Unlocked="bundle_pirate_3")");
}

} // namespace
