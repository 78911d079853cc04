#include "tests/shots/Studio.h"

#include "engine/Render/Renderer.h"
#include "game/Bootstrap/GameComponents.h"

#include <gtest/gtest.h>

namespace Testing
{
using namespace Engine;

namespace
{

/// "<suite>-<view>[-<detail>]", with no slash in it.
std::string ShotName(std::string_view detail)
{
    const testing::TestInfo& view = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}-{}{}{}", view.test_suite_name(), view.name(), detail.empty() ? "" : "-", detail);
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

} // namespace

Studio::Studio(glm::ivec2 size, bool mobile)
    : Window({.size = size, .hidden = true}),
      Game({.mobile = mobile, .start = false, .adjust = [this](ApplicationSettings& settings) {
                settings.window = this;
            }})
{
    Tamberlo::RegisterGameComponents(App().Components());
    Get<Renderer>().suspended = true;
}

void Studio::Shoot(std::string_view detail)
{
    ShootAs(ShotName(detail));
}

void Studio::ShootAs(std::string_view name)
{
    Renderer& renderer = Get<Renderer>();
    // Shown as the player sees it once every picture is in.
    constexpr int MostFrames = 30;
    renderer.suspended = false;
    Frames();
    for (int frame = 0; frame < MostFrames && renderer.picturesBehind; ++frame)
        Frames();
    renderer.suspended = true;
    const std::string file = fmt::format("{}.png", name);
    renderer.CaptureWindow().WritePng(file);
    fmt::print("{}: {} draw calls\n", file, renderer.DrawCalls());
}

void SaveShot(const Picture& picture, std::string_view detail)
{
    const std::string file = ShotName(detail) + ".png";
    picture.WritePng(file);
    fmt::print("{}\n", file);
}

} // namespace Testing
