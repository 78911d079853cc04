#pragma once

#include "engine/Device/Picture.h"
#include "engine/Device/Window.h"
#include "tests/support/Rig.h"

namespace Testing
{

/// A rig on a hidden window. It draws only the frames that are shot, so getting to a view takes no time.
class Studio : private Engine::Window, public Rig
{
public:
    explicit Studio(glm::ivec2 size = {1280, 720});

    /// Runs one frame and saves it as "<suite>-<view>[-<detail>].png".
    void Shoot(std::string_view detail = {});
};

/// Saves any picture under the running view's name.
void SaveShot(const Engine::Picture& picture, std::string_view detail = {});

} // namespace Testing
