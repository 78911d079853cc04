/*
 * Plays at random from a seeded generator: each Act draws one number and turns it into a press, a
 * swipe, a walk or a change to the device, calendar, balance or whole game. Walking and advancing
 * need a character in control; without one they press a way out of whatever is open instead. The
 * autopilot is shared by these actions and is made again when its player is gone.
 */
#include "tests/game/support/Monkey.h"

#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Controls/Button.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Scene/World.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/UI/IUIService.h"
#include "framework/UI/LoadingView.h"
#include "game/Big Checkpoint/BigCheckpoint.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/support/Pointing.h"

namespace Testing
{
using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;

// Text that does not begin with a number makes std::stoi throw, so a mistyped setting does not
// pass for the usual value.
int FromEnvironment(const char* variable, int usual)
{
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : usual;
}

void Monkey::Act()
{
    // The bounds are cumulative, so the gaps between them are the shares: a roll of 70 passes 55
    // and 65 and wanders, which 10 rolls in 100 do. With `restarts` off, the last rolls do
    // nothing.
    const int roll = _random.Index(100);
    if (roll < 55)
        PressAnything();
    else if (roll < 65)
        Swipe();
    else if (roll < 75)
        Wander();
    else if (roll < 83)
        Advance();
    else if (roll < 90)
        _game.Run(_random.Range(0, 3));
    else if (roll < 93)
    {
        _game.Get<Device>().SetPaused(true);
        _game.Frames(_random.Index(3));
        _game.Get<Device>().SetPaused(false);
    }
    else if (roll < 96)
        _game.calendar.now = _game.calendar.now.AddDays(_random.Index(6) - 2);
    else if (roll < 98)
        _game.Send(AddCurrencyCommand{_random.Index(2) ? "coins" : "gems", _random.Index(1000), "test"});
    else if (restarts)
    {
        // Both are dropped before the restart, so the next Pilot() call makes an autopilot for the
        // new player.
        _pilot.reset();
        _piloted = {};
        _game.Restart();
    }
}

bool Monkey::GetBackToRunning()
{
    // An attempt is spent either on one dismissal or on one short walk. The direction is drawn
    // afresh, so a wall on one side costs an attempt and not the result.
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        if (!IsInControl())
        {
            Dismiss();
            continue;
        }
        Autopilot& pilot = Pilot();
        const Vec3 from = PlayerOf(_game).actor->Position();
        pilot.WalkTo(from + AnyDirection() * 2.0f, 0.5f);
        // Control is asked for again because the walk itself may end in a fall or a screen. Height
        // is left out, so dropping on the spot does not count as obeying the stick.
        if (IsInControl() && glm::length(ProjectOnPlane(PlayerOf(_game).actor->Position() - from, Axis::Up)) > 0.5f)
            return true;
    }
    return false;
}

std::vector<Object*> Monkey::ReachableButtons()
{
    std::vector<Object*> buttons;
    for (Object* root : _game.Get<World>().Roots())
        for (Button* button : root->GetAllInChildren<Button>())
            if (button->GetObject().IsActive() && IsReachable(_game, button->GetObject()))
                buttons.push_back(&button->GetObject());
    return buttons;
}

void Monkey::PressAnything()
{
    if (const auto buttons = ReachableButtons(); !buttons.empty())
        ClickAt(_game, CenterOf(*_random.Pick(buttons)));
    _game.Frames(_random.Index(20));
}

void Monkey::Dismiss()
{
    auto buttons = ReachableButtons();
    const auto leadsOn = [](const Object* button)
    { return !button->Name().starts_with("Close") && button->Name() != "Continue" && button->Name() != "Back"; };
    // If any button closes or goes back, the others are dropped: of "Buy" and "Close" only "Close"
    // stays. If none does, all stay, so a screen without such a button can still be left.
    if (!std::all_of(buttons.begin(), buttons.end(), leadsOn))
        std::erase_if(buttons, leadsOn);
    if (!buttons.empty())
        ClickAt(_game, CenterOf(*_random.Pick(buttons)));
    _game.Run(0.5f);
}

void Monkey::Swipe()
{
    const Vec2 size = _game.Get<CanvasSystem>().GetScreen().size;
    const Vec2 from = size * Vec2{_random.Value(), _random.Value()};
    const Vec2 to = size * Vec2{_random.Value(), _random.Value()};
    Drag(_game, from, to, 1 + _random.Index(15));
}

void Monkey::Wander()
{
    if (!IsInControl())
        return Dismiss();
    Autopilot& pilot = Pilot();
    pilot.WalkTo(PlayerOf(_game).actor->Position() + AnyDirection() * 30.0f, 3);
}

void Monkey::Advance()
{
    if (!IsInControl())
        return Dismiss();
    Autopilot& pilot = Pilot();
    LevelCheckpoint& checkpoint = CurrentCheckpointOf(_game);
    // A checkpoint with no next one must be a BigCheckpoint; the cast to a reference throws on any
    // other kind.
    if (checkpoint.nextCheckpoint)
        pilot.CrossElement(15);
    else
        dynamic_cast<BigCheckpoint&>(checkpoint).ReturnOnHub();
}

// The loading test stands first so that PlayerOf is not called while the loading view is shown.
bool Monkey::IsInControl()
{
    // An ad holds the game's clock, and no screen need be open while it shows.
    return !_game.Get<LoadingView>().IsShown() && !_game.Get<Time>().held &&
           !_game.Get<IUIService>().IsScreenOpened().Value() && !_game.TryFind("Skip Cutscene") &&
           !PlayerOf(_game).HasFailed() && !PlayerOf(_game).IsRespawning();
}

Autopilot& Monkey::Pilot()
{
    if (!_piloted)
    {
        _pilot.emplace(_game);
        _piloted = &PlayerOf(_game);
    }
    return *_pilot;
}

Vec3 Monkey::AnyDirection()
{
    // Turning about the up axis keeps the direction level and of unit length.
    return glm::angleAxis(_random.Range(0, glm::two_pi<float>()), Axis::Up) * Axis::Right;
}

} // namespace Testing
