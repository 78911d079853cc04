/*
 * Sends one event of each kind through the analytics service and compares what the clients write.
 * A row of the table holds the call, the line expected from the JSON client, the one from the flat
 * client, and the group service's line, where an empty string means that none may appear. The
 * lines are read back from the rig's log.
 */
#include "tests/framework/OnlineRig.h"

namespace Korvane
{
namespace
{

using Analytics = OnlineRig;
using Map = AnalyticParameters;

TEST_F(Analytics, EachKindOfEventReachesBothClientsInItsOwnForm)
{
    IAnalyticService& analytics = rig.Get<IAnalyticService>();
    // Ad events add these counts by themselves. The three values differ, so a rewarded event that
    // took the interstitial's 9 would be noticed.
    rig.Get<AdsModel>().InterShowedCount.Set(9);
    rig.Get<AdsModel>().RewardedShowedCount.Set(5);
    rig.Get<AdsModel>().RewardedShowedSessionCount.Set(2);

    // The group's own line follows some kinds of event and not others.
    const std::tuple<std::function<void()>, const char*, const char*, const char*> cases[] = {
        {[&]
         {
             // The JSON form keeps the nesting under "3". The flat form keeps only the innermost
             // names, which is why Started appears twice there.
             analytics.SendDesignEvent(
                 "Level", Map{{"Started", nullptr}, {"3", Map{{"Started", nullptr}, {"Time", 1.5f}}}, {"Coins", 7}});
         },
         R"(Level: {"Started":null,"3":{"Started":null,"Time":1.5},"Coins":7})",
         R"(Level: Started=null Started=null Time=1.5 Coins=7)", ""},
        {[&] { analytics.SendDesignEvent("Viewed", "gems"); }, "Viewed: gems", R"(Viewed: value="gems")",
         "Event sent: Viewed = gems"},
        {[&] { analytics.SendCurrencyEvent("skip_ad", AnalyticCurrencyAction::SPENDED, 1, "wheel"); },
         R"(Currency Spend: {"skip_ad":{"wheel":{"1":null}}})",
         R"(spend_virtual_currency: value=1 virtual_currency_name="skip_ad" item_name="wheel")", ""},
        {[&] { analytics.SendAdViewed(AnalyticAdType::REWARDED, "house", "GIFT"); },
         R"(Rewarded Viewed: {"Placement":"GIFT","Network":"house","Total Count":5,"Session Count":2})",
         R"(Rewarded Viewed: network="house" placement="GIFT" total_count=5 session_count=2)",
         "Sent ad viewed (GIFT,house)"},
        {[&] { analytics.SendAdShowFailed(AnalyticAdType::INTERSTITIAL, "UI_CLOSE", "late"); },
         R"(Inter Show Failed: {"Placement":"UI_CLOSE","Fail Reason":"late"})",
         R"(Inter Show Failed: placement="UI_CLOSE" failReason="late")",
         "Sent ad show failed (UI_CLOSE) with reason: late"},
        {[&] {
             // The first number does not fit in 32 bits. The flat form drops it and the flag, and
             // keeps only the text.
             analytics.SendDesignEvent("Odd",
                                       Map{{"Huge", std::int64_t{5'000'000'000}}, {"Flag", true}, {"Kept", "yes"}});
         },
         R"(Odd: {"Huge":5000000000,"Flag":true,"Kept":"yes"})", R"(Odd: Kept="yes")", ""},
    };
    for (const auto& [send, json, flat, groupLine] : cases)
    {
        // The log grows from row to row, so its length is noted to search only what this call
        // added.
        const std::size_t logged = WholeLog().size();
        send();
        EXPECT_EQ(LastJsonEvent(), json);
        EXPECT_EQ(LastFlatEvent(), flat);
        const std::string added = WholeLog().substr(logged);
        if (*groupLine)
            EXPECT_THAT(added, testing::HasSubstr(fmt::format("[GROUP ANALYTIC SERVICE] {}", groupLine)));
        else
            EXPECT_THAT(added, testing::Not(testing::HasSubstr("[GROUP ANALYTIC SERVICE]")));
    }
    // A value the flat client drops is not lost in silence: its name and value go to the log.
    EXPECT_THAT(WholeLog(),
                testing::HasSubstr("[FLAT ANALYTIC SERVICE] Unsupported parameter type: Huge = 5000000000"));
}

} // namespace
} // namespace Korvane
