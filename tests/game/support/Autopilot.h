#pragma once

#include "engine/Scene/Handle.h"
#include "tests/game/support/Game.h"

namespace Tamberlo
{
class AIFollowPathBehaviour;
class LevelCheckpoint;
class ParkourLevelModel;
class ParkourPlayer;
class PathNode;
} // namespace Tamberlo

namespace Testing
{

/// Plays the run as a person would, through the "Movement" and "Jump" actions alone. It needs a started game on a
/// phone, where no keyboard writes over them, at 60 frames a second.
class Autopilot
{
public:
    /// Skips the cut-scene, closes whatever has opened, and waits for control.
    explicit Autopilot(Game& game);

    /// From now on lets go of the jump button a moment after each press, as a player who only taps does, rather than
    /// holding it until the next jump.
    void TapJumps() { _tapping = true; }

    /// Follows the bots' path from the current checkpoint until the next is reached. False after a fail, and when the
    /// time is up.
    bool CrossElement(float seconds = 40);
    /// Crosses elements, trying each again after a fail, until that many checkpoints are behind or the part is
    /// finished.
    bool RunTo(int checkpoint);
    bool RunToFinish();
    /// Follows the path from that node until the condition holds. False as for `CrossElement`.
    bool FollowPath(Tamberlo::PathNode& from, const std::function<bool()>& arrived, float seconds = 40);
    /// Runs straight at the point until it is above or below it, has failed or has lost control.
    void WalkTo(Engine::Vec3 point, float seconds = 10);
    /// Runs off the side of the course. False when the fail screen does not open.
    bool FallOff();
    /// Waits for the fail screen, presses Continue and waits for control.
    void Continue();
    /// Holds the stick towards a direction in the world for one frame.
    void Steer(Engine::Vec3 direction, bool jump = false);

private:
    void LetGo();

    Game& _game;
    Engine::Handle<Tamberlo::AIFollowPathBehaviour> _navigator;
    bool _jumpHeld = false;
    bool _jumpWanted = false;
    bool _tapping = false;
    int _heldFrames = 0;
    int _taps = 0;
};

/// Takes a game that has just started to where the player is in control, with nothing in the way.
void TakeControl(Game& game);

Tamberlo::ParkourPlayer& PlayerOf(Game& game);
Tamberlo::ParkourLevelModel& LevelOf(Game& game);
/// The one from which the player would go on after a fail.
Tamberlo::LevelCheckpoint& CurrentCheckpointOf(Game& game);
/// Puts the player at a place in the frame of the finish, facing its way: {0, 1, -9} wins the run.
void PutAtFinish(Game& game, Engine::Vec3 place);

/// Lays these members over the shipped configuration of the run, in a game that has not been launched.
void ConfigureRun(Game& game, std::string_view members);

} // namespace Testing
