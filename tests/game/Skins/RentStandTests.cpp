/*
 * Plays the hub's rent stand through a whole simulated game and checks what stepping on it leads
 * to. Every test calls Start first, which takes control, creates the pilot and notes where the
 * player stood; the walking helpers depend on all three. A test then steps onto the stand, answers
 * the rewarded-ad screen, and compares the worn skin, the skin's flags, the rent timer, balances
 * and analytics with what held before. Skin pointers serve within one run of the game, and tests
 * that restart it compare ids instead.
 */
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Core/Time.h"
#include "engine/Localization/Localization.h"
#include "framework/Ads/Data/AdsModel.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/Skins/Data/SkinsModel.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "framework/Time/ITimerService.h"
#include "framework/UI/IUIService.h"
#include "game/Big Checkpoint/RentStand.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/AnalyticEvents.h"
#include "tests/game/support/Autopilot.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;
using testing::AllOf;
using testing::HasSubstr;

namespace
{

class RentStands : public testing::Test
{
protected:
    // An empty house ad list has to be in place before game.Start, because the game is meant to
    // come up with no ad to fall back on.
    void Start(bool adsReady = true)
    {
        if (!adsReady)
            game.AddAsset("Ads/House Ads.json", "[]");
        game.Start();
        TakeControl(game);
        _pilot.emplace(game);
        _hub = PlayerOf(game).actor->Position();
    }

    // Looks the stand up afresh on each call and gives null once it is gone, which is how the
    // tests check that it has left the hub.
    RentStand* Stand()
    {
        Object* stand = game.TryFind("Rent Stand");
        return stand ? stand->Get<RentStand>() : nullptr;
    }
    ISkinApplicator& Player() { return *game.Get<SkinsModel>().PlayerMeshSkinApplicator.Value(); }
    CountdownTimer& RentTimer() { return *game.Get<ITimerService>().GetTimer(TimerIds::SkinRent); }

    // The stand must still be there, since its position is read without a check. The extra half
    // second lets the game notice the player and open its screen.
    void StepOnStand()
    {
        _pilot->WalkTo(Stand()->GetObject().Position(), 6);
        game.Run(0.5f);
    }
    // Leaving matters because the stand makes its offer on arrival: without the walk back to the
    // noted spot, a second StepOnStand would not be a new visit.
    void StepOff()
    {
        game.Get<IUIService>().CloseAllNonHUDScreens();
        _pilot->WalkTo(_hub, 6);
    }

    Game game{{.mobile = true, .start = false}};

private:
    // Empty until Start fills it, as the pilot is built on a game that is already running.
    std::optional<Autopilot> _pilot;
    Vec3 _hub{};
};

/// The parameter says whether the player pays with a ticket instead of watching.
class RentPayment : public RentStands, public testing::WithParamInterface<bool>
{
};

TEST_P(RentPayment, LendsTheStandsSkinUntilTheRentRunsOut)
{
    Start();
    // Grants exactly one ticket or none, so the balance must come to 0 in both variants: 1 - 1
    // after paying with the ticket, and 0 throughout after watching.
    game.Send(AddCurrencyCommand{"skip_ad", GetParam() ? 1 : 0, "test"});
    Skin& offered = *Stand()->OfferedSkin();
    // Kept so that the end of the rent can be checked to bring back this very skin, and not merely
    // to remove the rented one.
    Skin* before = Player().SkinsMap().Get(offered.Slot);
    ASSERT_FALSE(offered.Unlocked);
    EXPECT_EQ(game.Find("Rent Stand/Mannequin").Require<ISkinApplicator>().SkinsMap().Get(offered.Slot), &offered);

    StepOnStand();
    ASSERT_TRUE(game.IsOpen(ScreenIds::RewardedAd));
    EXPECT_EQ(game.TextOf("UI Rewarded Ad Screen/Reward"), "Skin rent");
    EXPECT_THAT(game.TextOf("UI Rewarded Ad Screen/Detail Text"),
                AllOf(HasSubstr(game.Get<Localization>().Translate(offered.TypeTerm)), HasSubstr("5 min")))
        << "the offer says which skin it lends, and for how long";
    EXPECT_EQ(game.Find("UI Rewarded Ad Screen/Detail Icon").Require<Image>().GetSprite(), offered.Icon);
    GetParam() ? game.Click("Use Ticket") : game.WatchAd();
    game.Frames();

    EXPECT_EQ(Player().SkinsMap().Get(offered.Slot), &offered);
    EXPECT_TRUE(offered.IsRent);
    EXPECT_FALSE(offered.Unlocked);
    EXPECT_FALSE(game.Get<ISavingService>().TryGetBool(offered.UnlockKey())) << "a rent owns nothing";
    EXPECT_FALSE(Stand());
    EXPECT_EQ(game.Balance("skip_ad"), 0);
    EXPECT_EQ(game.Get<AdsModel>().RewardedShowedCount.Value(), GetParam() ? 0 : 1);
    EXPECT_EQ(JsonEvents(game, "Skin Progression").back(), "Skin Progression: " + offered.AnalyticsName());
    ASSERT_TRUE(RentTimer().IsRunning());
    // Five minutes are 300 seconds; the tolerance of 2 covers the frames that have run since the
    // rent began.
    EXPECT_NEAR(RentTimer().CurrentTime(), 300, 2);

    // The timer has at most its full 300 seconds left here, so that is also the limit for waiting.
    ASSERT_TRUE(game.RunUntil([&] { return !RentTimer().IsRunning(); }, 300));
    EXPECT_EQ(Player().SkinsMap().Get(offered.Slot), before);
    EXPECT_FALSE(offered.IsRent);
    EXPECT_FALSE(Stand()) << "one rent for each visit to the hub";
}

INSTANTIATE_TEST_SUITE_P(ByAdAndByTicket, RentPayment, testing::Bool());

TEST_F(RentStands, ARentEndsWithTheGame)
{
    Start();
    game.Send(AddCurrencyCommand{"skip_ad", 1, "test"});
    // The catalogue is built afresh with the game, so only names outlive it.
    const SkinSlot slot = Stand()->OfferedSkin()->Slot;
    const std::string offered = Stand()->OfferedSkin()->ID, before = Player().SkinsMap().Get(slot)->ID;
    StepOnStand();
    game.Click("Use Ticket");
    game.Frames();
    ASSERT_EQ(Player().SkinsMap().Get(slot)->ID, offered);

    // Restarting in the middle of the rent must drop it: the timer does not carry over, and the
    // slot holds the earlier skin again.
    game.Restart();
    TakeControl(game);
    EXPECT_EQ(Player().SkinsMap().Get(slot)->ID, before);
    EXPECT_FALSE(RentTimer().IsRunning());
    EXPECT_TRUE(Stand()) << "a new visit, a new offer";
}

// One way in which a rent falls through. With a null press no button is touched, and with a null
// opens no answering screen is looked for.
struct Refusal
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    bool adsReady;
    /// What the player presses on the rewarded-ad screen, if it opens.
    const char* press;
    /// The screen that answers instead, and the gems that the player is consoled with.
    const char* opens;
    int consolation;
};

class RentRefusal : public RentStands, public testing::WithParamInterface<Refusal>
{
};

TEST_P(RentRefusal, LeavesTheSkinOnTheStand)
{
    const Refusal& refusal = GetParam();
    Start(refusal.adsReady);
    if (!refusal.adsReady)
        game.Run(61);
    Skin* offered = Stand()->OfferedSkin();
    Skin* before = Player().SkinsMap().Get(offered->Slot);
    // The consolation is measured as a difference from this balance, so the test does not depend
    // on how many gems a new player has.
    const std::int64_t gems = game.Balance("gems");

    StepOnStand();
    if (refusal.press)
        game.Click(refusal.press);
    EXPECT_FALSE(game.IsOpen(ScreenIds::RewardedAd));
    if (refusal.opens)
    {
        EXPECT_TRUE(game.IsOpen(refusal.opens));
    }
    EXPECT_EQ(game.Balance("gems") - gems, refusal.consolation);
    // One more second gives a rent that is granted late the time to show up in the checks below.
    game.Run(1);

    ASSERT_TRUE(Stand());
    EXPECT_EQ(Stand()->OfferedSkin(), offered);
    EXPECT_EQ(Player().SkinsMap().Get(offered->Slot), before);
    EXPECT_FALSE(offered->IsRent);
    EXPECT_FALSE(RentTimer().IsRunning());
    // Contains compares whole entries, so this text must be spelled as in the test that pays; with
    // another spelling the check would pass whatever had been sent.
    EXPECT_THAT(JsonEvents(game, "Skin Progression"),
                testing::Not(testing::Contains("Skin Progression: " + offered->AnalyticsName())));

    // Without ads a second visit could not open the rewarded-ad screen either, so only the other
    // refusals go on to try it.
    if (!refusal.adsReady)
        return;
    StepOff();
    StepOnStand();
    EXPECT_TRUE(game.IsOpen(ScreenIds::RewardedAd)) << "stepping on again asks again";
}

// With "Use Ticket" and a ticket balance of 0, the shop opens in place of a rent. With no ad at
// all, nothing is pressed and the player gets 8 gems.
INSTANTIATE_TEST_SUITE_P(Refusals, RentRefusal,
                         testing::Values(Refusal{"Closed", true, "UI Rewarded Ad Screen/Close", nullptr, 0},
                                         Refusal{"NoTicket", true, "Use Ticket", ScreenIds::Shop, 0},
                                         Refusal{"NoAd", false, nullptr, nullptr, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RentStands, TheStandGoesOnceItsSkinIsOwnedAndIsAbsentWhenAllRentableSkinsAre)
{
    Start();
    game.Send(UnlockSkinCommand{Stand()->OfferedSkin()->ID, false, "test"});
    game.Frames();
    EXPECT_FALSE(Stand());

    // Goes through all the rentable skins, including the one unlocked above.
    for (const auto& [skin, weight] : game.Get<ISkinsRegistry>().RentSkinChanceMap())
        game.Send(UnlockSkinCommand{skin->ID, false, "test"});
    // The stand is already gone in this run, so only a new start can show that it stays away when
    // there is nothing left to lend.
    game.Restart();
    TakeControl(game);
    EXPECT_FALSE(Stand());
    EXPECT_TRUE(game.TryFind("Stand 1")) << "the shop stands are another matter";
}

} // namespace
