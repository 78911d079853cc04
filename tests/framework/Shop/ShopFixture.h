/*
 * Sets up a mobile game for shop tests and supplies the steps they share: starting, changing the
 * date, overriding configuration, granting currency and clicking list items. Start also subscribes
 * a check to the game's timers, so the badge counts are verified in the background while a test
 * runs frames. Configuration has to be laid down before Start.
 */
#pragma once

#include "engine/Scene/Object.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Shop/Logic/ShopAlarms.h"
#include "framework/Shop/Logic/ShopRegistry.h"
#include "framework/Time/ITimerService.h"
#include "framework/UI/IUIService.h"
#include "tests/game/support/Autopilot.h"
#include "tests/support/Pointing.h"

#include <gmock/gmock.h>

namespace Testing
{

/// The game in its hub, on a phone. After every frame it checks that the shop's badges count what can be claimed.
class ShopFixture : public testing::Test
{
protected:
    ShopFixture() { ConfigureRun(game, R"({"startCutsceneActive": false, "partElementsCount": 1})"); }

    void Start()
    {
        game.Start();
        // Subscribed after the start, and again on every later one, because RestartOn comes back
        // through here; the assignment replaces the former subscription.
        _watch = game.Get<Engine::Timers>().ticked.Subscribe([this] { CheckBadges(); });
    }

    void RestartOn(Engine::DateTime date)
    {
        game.Quit();
        game.calendar.now = date;
        Start();
    }

    /// Lays these members over a shipped configuration, before the game is started.
    void Configure(const std::string& path, std::string_view members)
    {
        Engine::Json document = game.Get<Engine::Assets>().ReadJson(path);
        const Engine::Json changes = Engine::Json::Parse(members);
        // Members are replaced whole and not merged: an object given here drops whatever the
        // shipped one held under that name.
        for (const auto& [name, value] : changes.AsObject())
            document[name] = value;
        game.AddAsset(path + ".json", document.Dump());
    }

    void Grant(const char* currency, int amount) { game.Send(Korvane::AddCurrencyCommand{currency, amount, "test"}); }

    /// Clicks a part of the nth child of an object.
    void ClickIn(std::string_view parent, std::size_t child, std::string_view part = {})
    {
        // Gives the screen half a second to settle before its children are looked up. The child
        // index counts from zero, and without a part the child itself is clicked.
        game.Run(0.5f);
        Engine::Object& item = *game.Find(parent).Children()[child];
        Click(game, part.empty() ? item : *item.Find(part));
    }

    int Badge(const std::string& id) { return game.Get<Korvane::IAlarmService>().GetAlarm(id)->Value(); }
    Engine::CountdownTimer& WheelTimer()
    {
        return *game.Get<Korvane::ITimerService>().GetTimer(Korvane::TimerIds::WheelOfFortune);
    }

    Game game{{.mobile = true, .start = false}};

private:
    void CheckBadges()
    {
        const auto& registry = game.Get<Korvane::ShopRegistry>();
        // A wheel whose timer is not running counts as one more claim, in the total and in the
        // "features" group. With one gift free there, one in another group and the wheel ready,
        // the badges read 2, 1 and 3.
        int total = WheelTimer().IsRunning() ? 0 : 1;
        for (const auto& [id, group] : registry.IdGroupMap)
        {
            const auto gifts = std::count_if(group->Gifts.begin(), group->Gifts.end(),
                                             [](auto& gift) { return gift.Available.Value(); });
            ASSERT_EQ(Badge("SHOP_" + id), gifts + (id == "features" && !WheelTimer().IsRunning())) << id;
            total += static_cast<int>(gifts);
        }
        ASSERT_EQ(Badge("SHOP"), total);
    }

    // Declared after game, so the subscription ends before the game is destroyed.
    Engine::Subscription _watch;
};

} // namespace Testing
