/*
 * Drives the player through the input service, one frame at a time, on the advice of a disabled
 * bot navigator. `RunTo` repeats `CrossElement`, which hands a path and an end condition to
 * `FollowPath`; that passes the navigator's advice to `Steer`, which sets the input and advances
 * the game. The free functions look up the player, the level and the checkpoint anew at each call,
 * so they follow whatever the game holds at that moment.
 */
#include "tests/game/support/Autopilot.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterStateController.h"
#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "framework/Input/IInputService.h"
#include "framework/Player/PlayerModel.h"
#include "framework/UI/IUIService.h"
#include "framework/UI/ScreenIds.h"
#include "game/Bots/AIFollowPathBehaviour.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/LevelManager.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Player/ParkourPlayer.h"

namespace Testing
{

using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;

Autopilot::Autopilot(Game& game) : _game(game)
{
    // Control comes first, since the navigator is added to the player's object, which must exist
    // by then.
    TakeControl(game);
    // Switched off, it only gives advice: the character still obeys the input.
    _navigator = &game.Get<Spawner>().Add<AIFollowPathBehaviour>(PlayerOf(game).GetObject());
    _navigator->SetEnabled(false);
}

bool Autopilot::CrossElement(float seconds)
{
    LevelCheckpoint& from = CurrentCheckpointOf(_game);
    // Fetched before the run, so that the goal stays the same when the current checkpoint moves
    // on. The current checkpoint must have a next one.
    const Handle<LevelCheckpoint> next = from.nextCheckpoint;
    return FollowPath(
        *from.BotSpawnStartPoint, [&] { return next->IsActivated(); }, seconds);
}

bool Autopilot::RunTo(int checkpoint)
{
    const ParkourLevelModel& level = LevelOf(_game);
    const Handle<LevelCheckpoint> goal = level.CurrentCheckpoints.at(checkpoint);
    // Only crossings that did not succeed count towards the 20, so the length of the course does
    // not matter. Running out of time counts as well, but only a fail has a screen to continue
    // from.
    for (int fails = 0; fails < 20 && !goal->IsActivated();)
        if (!CrossElement())
        {
            ++fails;
            if (PlayerOf(_game).HasFailed())
                Continue();
        }
    return goal->IsActivated();
}

bool Autopilot::RunToFinish()
{
    // The total serves as an index: the list begins with the start, so the last checkpoint stands
    // at that very number.
    return RunTo(LevelOf(_game).TotalCheckpoints.Value());
}

bool Autopilot::FollowPath(PathNode& from, const std::function<bool()>& arrived, float seconds)
{
    _navigator->ForgetOrders();
    _navigator->SetTargetPoint(&from);
    // One fixed step is taken off for each frame that `Steer` runs, so `seconds` holds only at a
    // rate where a frame lasts one step.
    for (float left = seconds; left > 0 && !arrived() && !PlayerOf(_game).HasFailed(); left -= Time::FixedStep)
    {
        const CharacterActions& advice = _navigator->Steer(Time::FixedStep);
        Steer({advice.movement.x, 0, advice.movement.y}, advice.jump);
    }
    LetGo();
    // Asked once more after the loop, so that arriving on the very last step still counts.
    return arrived();
}

void Autopilot::WalkTo(Vec3 point, float seconds)
{
    const ParkourPlayer& player = PlayerOf(_game);
    for (float left = seconds; left > 0 && !player.HasFailed() && !player.IsRespawning(); left -= Time::FixedStep)
    {
        // Height is left out, so being above or below the point is enough. Stopping within 0.3 m
        // also keeps a zero vector from being normalized.
        const Vec3 way = ProjectOnPlane(point - player.actor->Position(), Axis::Up);
        if (glm::length(way) < 0.3f)
            break;
        Steer(glm::normalize(way));
    }
    LetGo();
}

bool Autopilot::FallOff()
{
    WalkTo(PlayerOf(_game).actor->Position() + CurrentCheckpointOf(_game).GetObject().Right() * 60.0f);
    return _game.RunUntil([&] { return _game.IsOpen(ScreenIds::ParkourFailedPopup); }, 30);
}

void Autopilot::Continue()
{
    _game.RunUntil([&] { return _game.IsOpen(ScreenIds::ParkourFailedPopup); });
    _game.Click("Failed Screen/Continue");
    _game.RunUntil([&] { return !PlayerOf(_game).HasFailed(); });
}

void Autopilot::Steer(Vec3 direction, bool jump)
{
    // Held, the button stays down, or a jump asked for just before landing would be cut short; it comes up for one
    // frame before the next. A tap lasts from 4 to 7 frames, 67 to 117 ms, one length after the other.
    _jumpWanted |= jump;
    // The first tap lasts 4 + 1 = 5 frames, the next 6, 7 and 4. A jump asked for while the button
    // is down stays in `_jumpWanted` and becomes a new press on the frame after the release.
    if (_jumpHeld)
        _jumpHeld = _tapping ? ++_heldFrames < 4 + _taps % 4 : !_jumpWanted;
    else if ((_jumpHeld = std::exchange(_jumpWanted, false)))
    {
        _heldFrames = 0;
        ++_taps;
    }

    const Object* reference = PlayerOf(_game).controller->ExternalReference();
    // The stick is read relative to the reference, so its yaw is taken off the world direction:
    // with a reference that faces along x, a run along x becomes stick straight ahead.
    const Vec3 seen = Yaw(reference ? -YawOf(reference->Forward()) : 0) * direction;
    _game.Get<IInputService>().Set("Movement", Vec2{seen.x, seen.z}, false);
    _game.Get<IInputService>().Set("Jump", _jumpHeld);
    _game.Frames();
}

void Autopilot::LetGo()
{
    // Runs no frame itself, so the game sees the release with the next one. `_taps` is kept, and
    // the tap lengths go on varying from one path to the next.
    _jumpHeld = _jumpWanted = false;
    _game.Get<IInputService>().Set("Movement", Vec2{0}, false);
    _game.Get<IInputService>().Set("Jump", false);
}

void TakeControl(Game& game)
{
    game.Frames(2);
    if (game.TryFind("Skip Cutscene"))
        game.Click("Skip Cutscene");
    game.Get<IUIService>().CloseAllNonHUDScreens();
    game.Run(1);
    game.RunUntil([&] { return !PlayerOf(game).IsRespawning(); });
}

ParkourPlayer& PlayerOf(Game& game)
{
    // Needs a player in the model, as the transform is dereferenced without a test.
    return game.Get<PlayerModel>().Transform.Value()->Require<ParkourPlayer>();
}

ParkourLevelModel& LevelOf(Game& game)
{
    return PlayerOf(game).GetObject().GetScope().Resolve<ParkourLevelModel>();
}

LevelCheckpoint& CurrentCheckpointOf(Game& game)
{
    return game.Find("Level Manager").Require<LevelManager>().CurrentCheckpoint();
}

void PutAtFinish(Game& game, Vec3 place)
{
    const Object& finish = LevelOf(game).CurrentCheckpoints.back()->GetObject();
    CharacterActor& actor = *PlayerOf(game).actor;
    actor.SetYaw(YawOf(finish.Forward()));
    actor.Teleport(finish.ToWorld(place));
}

void ConfigureRun(Game& game, std::string_view members)
{
    Json::Object record = game.Get<Assets>().ReadJson(ParkourConfiguration::DefaultPath).AsObject();
    const Json changes = Json::Parse(members);
    for (const auto& change : changes.AsObject())
    {
        // The old member goes before the new one is added, so a key stands only once. Members are
        // replaced whole: a nested object loses the fields that the change does not repeat.
        std::erase_if(record, [&](const auto& member) { return member.first == change.first; });
        record.push_back(change);
    }
    game.AddAsset(std::string(ParkourConfiguration::DefaultPath) + ".json", Json(record).Dump());
}

} // namespace Testing
