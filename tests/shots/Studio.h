#pragma once

#include "engine/Device/Picture.h"
#include "engine/Device/Window.h"
#include "tests/game/support/Game.h"

namespace Testing
{

/// The game on a hidden window. It draws only the frames that are shot, so getting to a view takes no time.
class Studio : private Engine::Window, public Game
{
public:
    /// The engine alone, with the game's components known to it; `Start` brings the whole game.
    explicit Studio(glm::ivec2 size = {1280, 720}, bool mobile = false);

    /// Runs one frame and saves it as "<suite>-<view>[-<detail>].png".
    void Shoot(std::string_view detail = {});
    /// Runs one frame and saves it as "<name>.png".
    void ShootAs(std::string_view name);
};

/// Saves any picture under the running view's name.
void SaveShot(const Engine::Picture& picture, std::string_view detail = {});

} // namespace Testing
