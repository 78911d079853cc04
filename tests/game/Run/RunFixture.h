/*
 * The shared ground of the run tests: a game that is configured before it starts, short ways to
 * the player, the level and its checkpoints, and helpers that move or hurt the runner. Start has
 * to come before the other helpers, since they look things up in the running game. Rewarded ads go
 * to PendingAd, so a test decides when one succeeds.
 */
#pragma once

#include "engine/Character/CharacterActor.h"
#include "engine/Scene/Placement.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/UI/IUIService.h"
#include "framework/UI/ScreenIds.h"
#include "game/Big Checkpoint/BigCheckpoint.h"
#include "game/Level/LevelElement.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"

#include <gtest/gtest.h>

#include <deque>

namespace Testing
{

/// Keeps the latest rewarded ad running until a test ends it.
struct PendingAd : Korvane::ICommandHandler<Korvane::RequestRewardedCommand>
{
    bool Handle(const Korvane::RequestRewardedCommand& command) override
    {
        // A newer request replaces the callback of the one before. It is empty until an ad has
        // been requested.
        Succeed = command.OnSuccessAction;
        return true;
    }

    std::function<void()> Succeed;
};

/// The game on a phone, with a short course and no cut-scene.
class RunFixture : public testing::Test
{
protected:
    void Start(std::string_view configuration = R"({"partElementsCount": 3, "startCutsceneActive": false})")
    {
        // The configuration must be in place before the game starts, and the ad handler is
        // registered in the running game.
        ConfigureRun(game, configuration);
        game.Start();
        TakeControl(game);
        game.Get<Korvane::ICommandProcessor>().RegisterHandler<Korvane::RequestRewardedCommand>(ad);
    }

    Tamberlo::ParkourPlayer& Hero() { return PlayerOf(game); }
    Tamberlo::ParkourLevelModel& Level() { return LevelOf(game); }
    Tamberlo::LevelCheckpoint& Checkpoint(int index) { return *Level().CurrentCheckpoints.at(index); }
    Tamberlo::BigCheckpoint& Finish()
    {
        // Throws if the last checkpoint is not a big one, so a wrong course fails the test here.
        return dynamic_cast<Tamberlo::BigCheckpoint&>(*Level().CurrentCheckpoints.back());
    }

    template <class Message>
    Engine::Channel<Message>& ChannelOf()
    {
        // Resolved from the player's scope, so the player has to exist.
        return Hero().GetObject().GetScope().Resolve<Engine::Channel<Message>>();
    }

    /// How many such messages there have been since this call.
    template <class Message>
    const int& Count()
    {
        // A deque keeps references to its elements valid as it grows. In a vector, a later Count
        // could move the earlier counters away from their subscribers and from the tests.
        int& count = _counts.emplace_back(0);
        _counting += ChannelOf<Message>().Subscribe([&count] { ++count; });
        return count;
    }

    /// Moves the character without a respawn, and lets the triggers there notice it.
    void PutAt(Engine::Vec3 position)
    {
        Hero().actor->Teleport(position);
        game.Frames(3);
    }

    void Visit(Tamberlo::LevelCheckpoint& checkpoint) { PutAt(checkpoint.TeleportPoint->Position()); }

    void Hurt()
    {
        Engine::Object& hazard =
            game.Spawn(R"({"tag": "Damage", "Trigger": {"size": 2}})", {.position = Hero().actor->Position()});
        game.Frames(3);
        // Removed again, so the runner is not hurt a second time when it comes back here.
        hazard.Destroy();
    }

    float DistanceTo(const Engine::Object& point) { return glm::distance(Hero().actor->Position(), point.Position()); }

    // Declared before the game and therefore destroyed after it, so the registered handler
    // outlives the game.
    PendingAd ad;
    Game game{{.mobile = true, .start = false}};

private:
    std::deque<int> _counts;
    // Declared after the counters, so the subscriptions end before the numbers they write to are
    // gone.
    Engine::Subscriptions _counting;
};

} // namespace Testing
