/*
 * Drives the wardrobe, the shop stands, rents and the received-skin screens in a running game and
 * checks what the player ends up wearing. The fixture starts the game and takes control when it is
 * built, and its helpers look skins, screens and cells up anew on each call. One test takes
 * thousands of random steps and checks the outfit's rules after each; the others each follow one
 * scenario. What is worn now and what was last chosen are separate maps, and several tests depend
 * on the difference.
 */
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Controls/ScrollList.h"
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Rect.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Core/Random.h"
#include "engine/Render/Renderer.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Skins/Commands/DrawCommands.h"
#include "framework/Skins/Data/SkinsModel.h"
#include "framework/Skins/UI/UISkinSelector.h"
#include "framework/Skins/UI/UISkinsScreen.h"
#include "framework/Time/ITimerService.h"
#include "framework/UI/IUIService.h"
#include "game/Big Checkpoint/ShopStand.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/Game.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;
using enum SkinSlot;

namespace
{

// The tabs from left to right. A slot's index here is used to pick its tab among the children of
// the tab row, so the two orders must agree.
constexpr SkinSlot TabOrder[] = {BodySkin,      HatSkin,   FaceSkin,     GlassesSkin, MustacheSkin,
                                 OuterwearSkin, PantsSkin, BackpackSkin, GliderSkin};

struct Skins : testing::Test
{
    Skins() { TakeControl(game); }

    Skin* Named(const std::string& id) { return game.Get<ISkinsRegistry>().IdSkinMap().Get(id); }
    ISkinApplicator& Player() { return *game.Get<SkinsModel>().PlayerMeshSkinApplicator.Value(); }
    // An empty slot gives empty text, so joined results show it: a costume that leaves the hat
    // slot bare reads "body_dino" with nothing after it.
    std::string Worn(SkinSlot slot) { return Player().SkinsMap().Get(slot) ? Player().SkinsMap().Get(slot)->ID : ""; }
    UIScreen& Wardrobe() { return game.Get<IUIService>().GetScreen(ScreenIds::SkinSelector); }
    // The cells of the tab that is showing; the list can be empty, which callers have to allow
    // for.
    std::vector<UISkinPickButton*> Cells() { return Wardrobe().GetObject().GetAllInChildren<UISkinPickButton>(); }
    // Stops the timer instead of waiting for it to run down; the rent ends with it.
    void EndRent() { game.Get<ITimerService>().GetTimer(TimerIds::SkinRent)->Stop(); }

    // An open wardrobe changes its tab as if the tab had been pressed, and a closed one is opened
    // on the slot. The arguments are a local object passed by pointer, so they last only until
    // this call returns.
    void Show(SkinSlot slot)
    {
        const UISkinsScreenArguments arguments(slot);
        if (Wardrobe().IsOpen())
            static_cast<UISkinsScreen&>(Wardrobe()).OnTypeButtonClicked(slot);
        else
            game.Get<IUIService>().OpenScreen(ScreenIds::SkinSelector, &arguments);
    }

    // The skin's tab is shown first, since only then does its cell exist. Emitting the signal
    // directly spares scrolling the cell into reach. The id must be known, and if no cell matches,
    // nothing is picked.
    void Pick(const std::string& id)
    {
        Show(Named(id)->Slot);
        for (UISkinPickButton* cell : Cells())
            if (cell->GetSkin() == Named(id))
                cell->OnPicked.Emit();
    }

    ShopStand& WalkToCommonStand(Autopilot& pilot)
    {
        auto& stand = game.Find("Stand 1").Require<ShopStand>();
        pilot.WalkTo(stand.GetObject().Position(), 4);
        return stand;
    }

    Game game{{.mobile = true}};
};

TEST_F(Skins, NoSequenceOfStepsLeavesThePlayerInALockedOrClashingSkin)
{
    // A fixed seed repeats the same walk on each run, so the step named in a failure can be
    // reached again.
    Random random(7);
    for (int step = 0; step < 4000; ++step)
    {
        const SkinSlot slot = static_cast<SkinSlot>(random.Index(9));
        Skin* skin = random.Pick(game.Get<ISkinsRegistry>().TypeSkinMap().Get(slot));
        // The ranges below weigh the actions: a restart has 1 chance in 400, about 10 in the whole
        // walk. A branch whose condition fails passes its roll on, so a 20 starts a rent when the
        // wardrobe is closed but ends one when it is open, and a 100 opens a closed wardrobe.
        const int action = random.Index(400);
        // Gathered before the action and used only by the last branch, where nothing has yet
        // changed the screen they came from.
        const auto cells = Cells();
        if (action == 0)
        {
            game.Restart();
            TakeControl(game);
        }
        else if (action < 5)
        {
            Pick(skin->ID);
            game.Send(UnlockSkinCommand{skin->ID, false, "test"});
        }
        else if (action < 40 && !Wardrobe().IsOpen())
            game.Send(ApplyRentedSkinToPlayerCommand{skin, "test"});
        else if (action < 70)
            EndRent();
        else if (action < 150 && Wardrobe().IsOpen())
            Wardrobe().Close();
        else if (action < 230 || cells.empty())
            Show(slot);
        else
            random.Pick(cells)->OnPicked.Emit();

        // Everything worn must be owned or rented, and no worn skin may block a slot that is
        // filled. Each skin is also paired with itself, so one that blocked its own slot would
        // fail.
        for (const auto& [wornSlot, worn] : Player().SkinsMap())
            for (const auto& [otherSlot, other] : Player().SkinsMap())
                ASSERT_TRUE(!worn || (worn->IsOwnedOrRented() && !(other && worn->Blocks(otherSlot))))
                    << worn->ID << " at step " << step;
        // The chosen outfit is held to a stricter rule than the worn one: it may contain only
        // unlocked skins, so a rented skin must not get into it.
        for (const auto& [chosenSlot, chosen] : Player().LastAppliedSkins())
            ASSERT_TRUE(!chosen || chosen->Unlocked) << chosen->ID << " at step " << step;
    }
}

TEST_F(Skins, ARentedCostumeGivesTheOutfitBackWhenTheRentEnds)
{
    game.Send(ApplyRentedSkinToPlayerCommand{Named("body_shark"), "test"});
    // The second rent takes the place of the first, which is why body_shark must no longer be
    // marked as rented at the end.
    game.Send(ApplyRentedSkinToPlayerCommand{Named("body_dino"), "test"});
    Pick("hat_viking");
    Wardrobe().Close();
    EXPECT_EQ(Worn(BodySkin) + Worn(HatSkin), "body_dino") << "trying a hat on must not cost the costume";

    EndRent();
    EXPECT_EQ(Worn(BodySkin) + " " + Worn(HatSkin), "body_rookie hat_cap");
    EXPECT_FALSE(Named("body_shark")->IsRent);
}

TEST_F(Skins, BlockingEndsInARingAndOnAModelWithoutTheSlot)
{
    auto& model = game.Spawn(R"({"template": "Skins/Dressed Model"})").Require<ISkinApplicator>();
    const SkinSlot slots[] = {GliderSkin, HatSkin, PantsSkin};
    Skin ring[3];
    // Each skin blocks the slot of the next: glider blocks hat, hat blocks pants, pants block
    // glider. Whichever is put on, one of the others is blocked by it and the remaining one blocks
    // it.
    for (int i = 0; i < 3; ++i)
        ring[i] = {.Slot = slots[i],
                   .IsBlockingOtherSkins = true,
                   .BlockingSkinTypes = {slots[(i + 1) % 3]},
                   .Unlocked = true};
    // Goes round the ring one way (0, 1, 2, 0) and then the other (2, 1, 0), so each skin replaces
    // both the one that it blocks and the one that blocks it.
    for (const int i : {0, 1, 2, 0, 2, 1, 0})
    {
        ASSERT_TRUE(game.Send(ApplySkinCommand{&ring[i], &model, true}));
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(model.SkinsMap().Get(slots[other]), other == i ? &ring[i] : nullptr);
    }
    // The glider was put on last and displaced the hat, so taking it off must bring the hat back.
    EXPECT_TRUE(game.Send(RemoveSkinCommand{GliderSkin, &model}));
    EXPECT_EQ(model.SkinsMap().Get(HatSkin), &ring[1]);
}

TEST_F(Skins, EachPreviewGivesBackItsOwnSlotsAndTheBuyButtonGoesWithItsTab)
{
    game.Send(AddCurrencyCommand{"coins", 1000, "test"});
    for (const char* id : {"hat_beanie", "glider_kite"})
    {
        Pick(id);
        game.Click("Buy For Currency");
    }
    // The chef's hat is only tried on. Going to another tab has to end that trial and take its buy
    // button away.
    Pick("hat_chef");
    Show(GlassesSkin);
    EXPECT_FALSE(game.TryFind("Buy For Currency"));
    game.Click("Skins Screen/Close");
    EXPECT_EQ(Worn(HatSkin) + " " + Worn(GliderSkin), "hat_beanie glider_kite");
    // The last hat picked was the chef's, yet the chosen outfit must still name the one that was
    // bought.
    EXPECT_EQ(Player().LastAppliedSkins().Get(HatSkin), Named("hat_beanie"));
}

TEST_F(Skins, OnAPhoneHeldAcrossTheChosenTabGlidesIntoViewWithSomeOfItsNeighbour)
{
    // Too narrow in points for all the tabs at a size that can be read.
    constexpr float NeighbourPixels = 40;
    // At a density of 3 this is 844 by 390 points, and the safe area covers the whole screen.
    game.Get<CanvasSystem>().SetScreen({.size = {2532, 1170}, .safeArea = {Vec2(0), {2532, 1170}}, .density = 3});
    Show(BodySkin);
    game.Run(1);
    // If all the tabs fitted there would be nothing to scroll, and the checks below would pass
    // without testing the glide.
    ASSERT_GT(game.Find("Tab Strip").Require<ScrollList>().Range(), 0) << "the tabs fit this screen";
    const Area strip = game.Find("Tab Strip").Require<Rect>().ScreenBounds();
    // A tab at an end of the strip has no neighbour there to show.
    for (const SkinSlot slot : {GliderSkin, FaceSkin, BodySkin, BackpackSkin})
    {
        // Opening a tab starts the glide, and a second of running lets it finish before the bounds
        // are read.
        Show(slot);
        game.Run(1);
        const auto index = std::find(std::begin(TabOrder), std::end(TabOrder), slot) - std::begin(TabOrder);
        const Object& tab = *game.Find("Skins Screen/Tabs").Children()[static_cast<std::size_t>(index)];
        const Area shown = tab.Require<Rect>().ScreenBounds();
        // BodySkin at index 0 needs no room on the left but 40 pixels on the right, and GliderSkin
        // the reverse. A tab between them needs 40 on both sides. The checks allow one more pixel
        // for rounding.
        const float leftRoom = index == 0 ? 0 : NeighbourPixels;
        const float rightRoom = slot == GliderSkin ? 0 : NeighbourPixels;
        EXPECT_GE(shown.min.x + 1, strip.min.x + leftRoom) << NameOf(slot) << " is cut on the left";
        EXPECT_LE(shown.max.x - 1, strip.max.x - rightRoom) << NameOf(slot) << " is cut on the right";
    }
}

TEST_F(Skins, CoinsEarnedOnTheCourseBuyASkinThatIsStillWornAfterARestart)
{
    {
        // The inner block ends this pilot before the restart, and the new run gets one of its own.
        Autopilot pilot(game);
        ASSERT_TRUE(pilot.RunTo(8));
    }
    game.Restart();
    Autopilot pilot(game);
    // A copy and not a reference, because its slot, id and price are still needed after the
    // restart has rebuilt the game's skins.
    const Skin skin = *WalkToCommonStand(pilot).OfferedSkin();
    // The stand draws any common skin, and the content may price it beyond what one run brings in.
    if (const std::int64_t missing = skin.currencyAmount - game.Balance("coins"); missing > 0)
        game.Send(AddCurrencyCommand{"coins", missing, "test"});
    const std::int64_t earned = game.Balance("coins");
    game.Click("Buy Skin");
    EXPECT_EQ(game.Balance("coins"), earned - skin.currencyAmount);
    game.Click("Equip");
    game.Click("Skins Screen/Close");
    EXPECT_FALSE(game.TryFind("Buy Skin"));

    game.Restart();
    EXPECT_EQ(Worn(skin.Slot), skin.ID);
}

TEST_F(Skins, AStandPicturesItsSkinAndItsSignMakesWayForTheBuyFrame)
{
    Object& sign = game.Find("Stand 1/Sign");
    const Skin& offered = *game.Find("Stand 1").Require<ShopStand>().OfferedSkin();
    EXPECT_EQ(sign.Find("Skin Icon")->Require<Image>().GetSprite(), offered.Icon)
        << "a skin much like the default is seen to be new";
    Autopilot pilot(game);
    // Noted before the walk, as the way back to it is what closes the buy frame and shows the sign
    // again.
    const Vec3 hub = PlayerOf(game).actor->Position();
    WalkToCommonStand(pilot);
    ASSERT_TRUE(game.TryFind("Buy Skin"));
    EXPECT_FALSE(sign.IsActive()) << "it would cover its neighbour's sign from so close";
    pilot.WalkTo(hub, 6);
    EXPECT_FALSE(game.TryFind("Buy Skin"));
    EXPECT_TRUE(sign.IsActive());
}

TEST_F(Skins, TheBuyFrameClosesWithItsStandAndStandsDrawOnlyPricedSkins)
{
    Autopilot pilot(game);
    const std::string offered = WalkToCommonStand(pilot).OfferedSkin()->ID;
    ASSERT_TRUE(game.TryFind("Buy Skin"));
    // Unlocks the skin without touching the frame, so the frame has to react to the skin being
    // owned and not to its own button.
    game.Send(UnlockSkinCommand{offered, false, "test"});
    EXPECT_FALSE(game.TryFind("Buy Skin"));

    // The draw is random, so a single one could miss a skin without a price; fifty make that
    // unlikely. The command must also report success each time.
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_TRUE(game.Send(GenerateParkourLockedMeshSkinCommand{
            Rarity::EPIC, [](Skin& skin) { EXPECT_TRUE(skin.unlockByCurrency) << skin.ID; }}));
}

TEST_F(Skins, ReceivedSkinsAreShownInTurnAndFogReturnsWithTheLastScreen)
{
    // A reference to the live setting, so each later check reads its present value.
    const bool& fog = game.Get<Renderer>().environment.fog.enabled;
    ASSERT_TRUE(fog);
    Show(HatSkin);
    // Opens the wardrobe while it is already open. If that counted as a second screen holding the
    // fog back, the one Close below would not be enough and the last check would fail.
    game.Get<IUIService>().OpenScreen(ScreenIds::SkinSelector);
    game.Send(UnlockSkinCommand{"hat_wizard", true, "test"});
    game.Send(UnlockSkinCommand{"glider_dragon", true, "test"});
    Wardrobe().Close();
    for (const char* slot : {"Hat", "Glider"})
    {
        EXPECT_FALSE(fog);
        EXPECT_EQ(game.TextOf("Received Skin Screen/Slot Name"), slot);
        game.Click("Received Skin Screen/OK");
    }
    EXPECT_FALSE(game.IsOpen(ScreenIds::SkinReceived));
    EXPECT_TRUE(fog);
}

TEST_F(Skins, AnUnreadableOutfitCountsAsNeverSaved)
{
    // Three kinds of damage: a list cut off before its end, JSON that is no list, and a list whose
    // entry is no id. Each must lead to the default hat and not to a bare head.
    for (const char* damaged : {"[\"hat_cap\"", "{}", "[1]"})
    {
        game.Get<ISavingService>().SetString("PLAYER_APPLIED_SKINS", damaged);
        // A new applicator is spawned after the damaged text is stored, because the player's own
        // already has its outfit.
        auto& model =
            game.Spawn(
                    R"({"MeshRenderer": {}, "PlayerMeshSkinApplicator": {"parts": [{"SkinType": "HatSkin", "Filter": "."}]}})")
                .Require<ISkinApplicator>();
        EXPECT_EQ(model.SkinsMap().Get(HatSkin), Named("hat_cap")) << damaged;
    }
}

} // namespace
