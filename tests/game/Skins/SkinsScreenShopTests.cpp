/*
 * Follows the buttons that lead from the skins screen to the shop and back, and checks which shop
 * commands they send and what the player is left wearing. A recorder stands in front of the game's
 * handler for each of three commands: it appends the command to the shared list and passes it on,
 * so the shop really opens. Most tests try a skin on, press a button and then compare that list,
 * the open screens, the shop group told by analytics and the skins on player and preview. Loops
 * clear the list before each case.
 */
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Scene/Object.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Shop/Logic/OpenShopHandlers.h"
#include "framework/Skins/Data/SkinsModel.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "framework/UI/IUIService.h"
#include "tests/game/support/AnalyticEvents.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/SkinPicking.h"
#include "tests/support/Pointing.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;
using enum SkinSlot;
using testing::ElementsAre;

namespace
{

/// Writes down each command of its type, as its log would show it, and hands it on to the game's own handler.
template <class Command, class Handler>
class Recorder final : public ICommandHandler<Command>
{
public:
    // Fetches the game's own handler first and then registers itself in its place. It keeps
    // references only, so the game and the list must both outlive it.
    Recorder(Game& game, std::vector<std::string>& sent)
        : _processor(game.Get<ICommandProcessor>()), _handler(game.Get<Handler>()), _sent(sent)
    {
        _processor.RegisterHandler<Command>(*this);
    }
    // Puts the game's handler back, or the processor would go on pointing at a recorder that no
    // longer exists.
    ~Recorder() override { _processor.RegisterHandler<Command>(_handler); }

    bool Handle(const Command& command) override
    {
        const std::string type = FullNameOf(TypeOf<Command>());
        // Cuts the namespaces off the type's name. A name without a colon stays whole, since npos
        // + 1 wraps round to 0. Writing the entry before handling keeps the order right when a
        // handler sends further commands itself.
        _sent.push_back(type.substr(type.rfind(':') + 1) + " " + ToJson(command).Dump());
        return _handler.Handle(command);
    }

private:
    ICommandProcessor& _processor;
    Handler& _handler;
    std::vector<std::string>& _sent;
};

class SkinsScreenShop : public testing::Test
{
protected:
    // The recorders come last because they need the services and handlers of a running game.
    void Start()
    {
        game.Start();
        TakeControl(game);
        _search.emplace(game, sent);
        _offer.emplace(game, sent);
        _group.emplace(game, sent);
    }

    Skin& Named(const std::string& id) { return *game.Get<ISkinsRegistry>().IdSkinMap().Get(id); }
    Skin* Worn(ISkinApplicator& applicator, SkinSlot slot) { return applicator.SkinsMap().Get(slot); }
    ISkinApplicator& Player() { return *game.Get<SkinsModel>().PlayerMeshSkinApplicator.Value(); }
    ISkinApplicator& Preview() { return *game.Get<SkinsModel>().PlayerPreviewMeshSkinApplicator.Value(); }

    // The qualified name is needed: this member hides the free function of the same name, which an
    // unqualified call would not find.
    void TryOn(const std::string& id) { Testing::TryOn(game, id); }

    /// The group that the shop shows now, as its analytics tell.
    std::string ShownGroup()
    {
        // Only the latest event counts. Cutting off its heading turns "Shop Group Viewed:
        // currency" into "currency", and before any view the result is empty.
        const auto viewed = JsonEvents(game, "Shop Group Viewed");
        return viewed.empty() ? "" : viewed.back().substr(std::string("Shop Group Viewed: ").size());
    }

    Game game{{.mobile = true, .start = false}};
    /// The shop's commands that the game has sent.
    std::vector<std::string> sent;

private:
    // These are declared after the game and the list, so they are destroyed before them and can
    // still give the handlers back.
    std::optional<Recorder<OpenShopWithSearchCommand, OpenShopWithSearchHandler>> _search;
    std::optional<Recorder<OpenPurchaseCommand, OpenPurchaseHandler>> _offer;
    std::optional<Recorder<OpenShopGroupCommand, OpenShopGroupHandler>> _group;
};

TEST_F(SkinsScreenShop, ShortOfCurrencyTheBuyButtonSearchesTheShopForTheShortfall)
{
    Start();
    game.Send(AddCurrencyCommand{"coins", 50, "test"});
    // MinAmount is the price less the balance. With 50 coins, a price of 750 leaves 700 and one of
    // 100 leaves 50; with no gems, the whole 150 is missing.
    const struct
    {
        const char* skin;
        const char* search;
    } cases[] = {
        {"hat_viking", R"(OpenShopWithSearchCommand {"SearchTags":["CURRENCY","coins"],"MinAmount":700})"},
        {"hat_beanie", R"(OpenShopWithSearchCommand {"SearchTags":["CURRENCY","coins"],"MinAmount":50})"},
        {"body_shark", R"(OpenShopWithSearchCommand {"SearchTags":["CURRENCY","gems"],"MinAmount":150})"},
    };
    for (const auto& [skin, search] : cases)
    {
        SCOPED_TRACE(skin);
        sent.clear();
        TryOn(skin);
        game.Click("Buy For Currency");
        EXPECT_THAT(sent, ElementsAre(search));
        EXPECT_TRUE(game.IsOpen(ScreenIds::Shop));
        EXPECT_EQ(ShownGroup(), ShopGroupIds::Currency);
        EXPECT_TRUE(game.IsOpen(ScreenIds::SkinSelector)) << "the shop opens over the skins screen";
        EXPECT_FALSE(Named(skin).Unlocked);
        // The three failed purchases must cost nothing, so the 50 coins from the start are still
        // the whole wealth.
        EXPECT_EQ(game.Balance("coins") + game.Balance("gems"), 50);
        game.Click("UI Shop Screen/Close");
    }
    EXPECT_THAT(JsonEvents(game, "Currency Spend"), testing::IsEmpty());
}

TEST_F(SkinsScreenShop, CoinsBoughtInTheShopThatTheButtonOpenedBuyTheSkinOnReturning)
{
    Start();
    game.Send(AddCurrencyCommand{"coins", 50, "test"});
    game.Send(AddCurrencyCommand{"gems", 130, "test"});
    const Skin& viking = Named("hat_viking");
    TryOn(viking.ID);
    // This reference is used again after the visit to the shop, which works because the skins
    // screen stays open underneath. Grey marks a price that cannot be met yet, yellow one that
    // can.
    const Image& background = game.Find("Buy For Currency").Require<Image>();
    EXPECT_EQ(background.GetSprite().Path(), "UI/Sprites/Buttons/Grey");
    game.Click("Buy For Currency");

    // The list's first card is the free gift, and the next two are 500 and 2000 coins.
    game.Run(0.5f);
    Click(game, *game.Find("UI Shop Screen/List/Content").Children()[2]->Find("Buy"));
    // The 50 coins from the start and the 2000 of the third card.
    EXPECT_EQ(game.Balance("coins"), 2050);
    game.Click("UI Shop Screen/Close");

    EXPECT_EQ(Worn(Preview(), HatSkin), &viking) << "the trial outlasts the visit to the shop";
    EXPECT_EQ(background.GetSprite().Path(), "UI/Sprites/Buttons/Yellow");
    game.Click("Buy For Currency");
    EXPECT_TRUE(viking.Unlocked);
    EXPECT_EQ(game.Balance("coins"), 2050 - viking.currencyAmount);
    EXPECT_FALSE(game.IsOpen(ScreenIds::SkinReceived));
    game.Click("Skins Screen/Close");
    EXPECT_EQ(Worn(Player(), HatSkin), &viking);
}

TEST_F(SkinsScreenShop, TheWalletsButtonsOpenTheShopWhereItsCurrencyIsSold)
{
    Start();
    TryOn("hat_viking");
    // The first number picks the counter in the wallet: 0 for coins, 1 for gems. "Add" searches
    // with a MinAmount of 1 because no price is involved, while "Balance" names the group
    // directly.
    const struct
    {
        std::size_t counter;
        const char* button;
        const char* command;
    } cases[] = {
        {0, "Add", R"(OpenShopWithSearchCommand {"SearchTags":["CURRENCY","coins"],"MinAmount":1})"},
        {1, "Add", R"(OpenShopWithSearchCommand {"SearchTags":["CURRENCY","gems"],"MinAmount":1})"},
        {0, "Balance", R"(OpenShopGroupCommand {"GroupId":"currency"})"},
    };
    for (const auto& [counter, button, command] : cases)
    {
        SCOPED_TRACE(command);
        sent.clear();
        game.Run(0.5f);
        // Each counter has an "Add" button of its own, so the button is looked for within its
        // counter and not by name over the whole screen.
        Click(game, *game.Find("Skins Screen/Wallet").Children()[counter]->Find(button));
        EXPECT_THAT(sent, ElementsAre(command));
        EXPECT_TRUE(game.IsOpen(ScreenIds::Shop));
        EXPECT_EQ(ShownGroup(), ShopGroupIds::Currency);
        game.Click("UI Shop Screen/Close");
        EXPECT_TRUE(game.IsOpen(ScreenIds::SkinSelector));
        EXPECT_EQ(Worn(Preview(), HatSkin), &Named("hat_viking"));
    }
}

TEST_F(SkinsScreenShop, TheShopButtonLeavesTheScreenForTheOfferThatHasTheSkin)
{
    // Two pirate pieces lose their own buy button, one keeping the bundle that it comes in.
    Json catalogue = game.Get<Assets>().ReadJson("Configuration/Skins Configuration");
    // Neither piece can be bought by its own button any more. The outerwear keeps its purchaseId,
    // so the shop can be opened right at that bundle; the mustache loses it and has to be searched
    // for.
    for (Json& group : catalogue["skinGroups"].AsArray())
        for (Json& skin : group["skins"].AsArray())
            if (skin["ID"].AsString() == "outerwear_pirate" || skin["ID"].AsString() == "mustache_pirate")
            {
                skin["unlockByPurchase"] = false;
                if (skin["ID"].AsString() == "mustache_pirate")
                    skin.Erase("purchaseId");
            }
    // Has to be added before Start, since the game builds its catalogue of skins as it starts.
    game.AddAsset("Configuration/Skins Configuration.json", catalogue.Dump());
    Start();

    // A skin that no offer contains takes two searches: first by its id, then for a random skin of
    // its rarity, EPIC for the wizard's hat. The mustache is found by the first search, so no
    // second follows. A null title means that none is checked.
    const struct
    {
        const char* skin;
        std::vector<std::string> commands;
        const char* group;
        const char* shown;
    } cases[] = {
        {"hat_wizard",
         {R"(OpenShopWithSearchCommand {"SearchTags":["SKIN","hat_wizard"],"MinAmount":0})",
          R"(OpenShopWithSearchCommand {"SearchTags":["RANDOM SKIN","EPIC"],"MinAmount":0})"},
         "boxes",
         nullptr},
        {"glider_dragon",
         {R"(OpenShopWithSearchCommand {"SearchTags":["SKIN","glider_dragon"],"MinAmount":0})",
          R"(OpenShopWithSearchCommand {"SearchTags":["RANDOM SKIN","LEGENDARY"],"MinAmount":0})"},
         "features",
         "Legendary skin"},
        {"outerwear_pirate", {R"(OpenPurchaseCommand {"PurchaseId":"bundle_pirate"})"}, "features", "Pirate"},
        {"mustache_pirate",
         {R"(OpenShopWithSearchCommand {"SearchTags":["SKIN","mustache_pirate"],"MinAmount":0})"},
         "features",
         "Pirate"},
    };
    for (const auto& [skin, commands, group, shown] : cases)
    {
        SCOPED_TRACE(skin);
        const SkinSlot slot = Named(skin).Slot;
        Skin* before = Worn(Player(), slot);
        sent.clear();
        TryOn(skin);
        // Gliders are previewed on a model of their own, so the trial must be looked for there and
        // not on the figure.
        ISkinApplicator& preview =
            slot == GliderSkin ? game.Find("Skins Screen/Preview Glider").Require<ISkinApplicator>() : Preview();
        EXPECT_EQ(Worn(preview, slot), &Named(skin));
        game.Click("Go To Shop");

        EXPECT_EQ(sent, commands);
        EXPECT_FALSE(game.IsOpen(ScreenIds::SkinSelector));
        EXPECT_TRUE(game.IsOpen(ScreenIds::Shop));
        EXPECT_EQ(ShownGroup(), group);
        // With no title expected both sides become empty text, and the frame's title is not read
        // at all.
        EXPECT_EQ(shown ? game.TextOf("UI Shop Screen/Big Frame/Title") : "", shown ? shown : "");
        EXPECT_EQ(Worn(Player(), slot), before) << "a skin only tried on stays behind";
        // The preview has to drop the trial too, or it would still show the unbought skin when the
        // wardrobe is opened next.
        EXPECT_EQ(Worn(preview, slot), before);
        game.Click("UI Shop Screen/Close");
    }
}

TEST_F(SkinsScreenShop, TheMoneyButtonBuysTheBundleThatTheSkinComesIn)
{
    Start();
    TryOn("body_astronaut");
    EXPECT_FALSE(game.TryFind("Buy For Currency"));
    EXPECT_FALSE(game.TryFind("Go To Shop"));
    EXPECT_EQ(game.TextOf("Buy For Money"), "$4.99");
    game.Click("Buy For Money");

    EXPECT_TRUE(Named("body_astronaut").Unlocked);
    EXPECT_TRUE(Named("glider_rocket").Unlocked);
    // The bundle brought two skins, and each is announced on its own; the second appears only
    // after OK is pressed on the first.
    for (const char* slot : {"Body", "Glider"})
    {
        EXPECT_EQ(game.TextOf("Received Skin Screen/Slot Name"), slot);
        game.Click("Received Skin Screen/OK");
    }
    EXPECT_TRUE(game.IsOpen(ScreenIds::SkinSelector));
    EXPECT_FALSE(game.TryFind("Buy For Money")) << "the bought skin needs no button";
    game.Click("Skins Screen/Close");
    // Nothing was pressed to equip the costume: buying the skin that is being tried on is enough
    // to keep it on.
    EXPECT_EQ(Worn(Player(), BodySkin), &Named("body_astronaut"));
    // Paying with money counts under "Count In App", apart from the count of purchases made with
    // game currency.
    EXPECT_THAT(JsonEvents(game, "Purchase Completed"),
                ElementsAre(R"(Purchase Completed: {"bundle_astronaut":null,"Count In App":1})"));
}

} // namespace
