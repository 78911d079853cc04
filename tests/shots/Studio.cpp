#include "tests/shots/Studio.h"

#include "engine/Render/Renderer.h"
#include "game/Bootstrap/GameComponents.h"

#include <gtest/gtest.h>

namespace Testing
{
using namespace Engine;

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
    Renderer& renderer = Get<Renderer>();
    renderer.suspended = false;
    Frames();
    renderer.suspended = true;
    SaveShot(renderer.CaptureWindow(), detail);
    fmt::print("{} draw calls\n", renderer.DrawCalls());
}

void SaveShot(const Picture& picture, std::string_view detail)
{
    const testing::TestInfo& view = *testing::UnitTest::GetInstance()->current_test_info();
    std::string file =
        fmt::format("{}-{}{}{}.png", view.test_suite_name(), view.name(), detail.empty() ? "" : "-", detail);
    std::replace(file.begin(), file.end(), '/', '-');
    picture.WritePng(file);
    fmt::print("{}\n", file);
}

} // namespace Testing
