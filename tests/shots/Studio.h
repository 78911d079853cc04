#pragma once

#include "engine/Device/Picture.h"
#include "engine/Device/Window.h"
#include "tests/game/support/Game.h"
#include "tests/shots/checks/ViewChecks.h"

namespace Testing
{

/// What this run of the views was asked for, set before the first of them runs: which pictures to take and what to
/// hold them to. It gathers what they found.
struct ShotRequest
{
    /// A pattern of `*` and `?` for the names of the pictures to take; a view whose own name matches takes them all.
    std::string pictures = "*";
    std::set<Rule> rules;
    /// "<picture>: <widget>: <rule>: <what is wrong>", in the order found.
    std::vector<std::string> faults;
    int taken = 0;
};

ShotRequest& Request();

/// The game on a hidden window. It draws only the frames that are shot, so getting to a view takes no time.
class Studio : private Engine::Window, public Game
{
public:
    /// The engine alone, with the game's components known to it; `Start` brings the whole game. `density` is the
    /// pixels in a CSS pixel of a phone's screen, whose pictures are also held to a phone's least sizes.
    explicit Studio(glm::ivec2 size = {1280, 720}, bool mobile = false, std::optional<float> density = {});

    /// Runs one frame and saves it as "<suite>-<view>[-<detail>].png", then checks its canvases.
    void Shoot(std::string_view detail = {});
    /// Runs one frame and saves it as "<name>.png", then checks its canvases.
    void ShootAs(std::string_view name);

private:
    void Check(std::string_view picture);

    ViewSize _size;
};

/// Saves any picture under the running view's name.
void SaveShot(const Engine::Picture& picture, std::string_view detail = {});

} // namespace Testing
