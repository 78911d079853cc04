/*
 * Drives the game on a hidden window, saves the wanted pictures and holds their canvases to the
 * requested rules. Rendering stays suspended except around a shot, so the frames that lead up to a
 * view are not drawn. The request is shared by the whole run: shots read its pattern and rules,
 * and add to its count and faults.
 */
#include "tests/shots/Studio.h"

#include "engine/Canvas/CanvasSystem.h"
#include "engine/Localization/Localization.h"
#include "engine/Render/Renderer.h"
#include "game/Bootstrap/GameComponents.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

namespace Testing
{
using namespace Engine;

namespace
{

// There is a current test only while one runs, so shots can be taken and named only from inside a
// view.
const testing::TestInfo& RunningView()
{
    return *testing::UnitTest::GetInstance()->current_test_info();
}

/// "<suite>-<view>[-<detail>]", with no slash in it.
std::string ShotName(std::string_view detail)
{
    const testing::TestInfo& view = RunningView();
    std::string name = fmt::format("{}-{}{}{}", view.test_suite_name(), view.name(), detail.empty() ? "" : "-", detail);
    // Names of parameterized tests contain slashes, which would point into folders that do not
    // exist.
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

// A picture is named with a dash and its view with a dot. For a view Shop.Open, "*Shop.Open*"
// takes all its pictures, while "*gems*" can pick Shop-Open-gems.png alone.
bool IsWanted(const std::string& picture)
{
    const std::string& pattern = Request().pictures;
    const std::string view = fmt::format("{}.{}", RunningView().test_suite_name(), RunningView().name());
    return fnmatch(pattern.c_str(), picture.c_str(), 0) == 0 || fnmatch(pattern.c_str(), view.c_str(), 0) == 0;
}

} // namespace

ShotRequest& Request()
{
    // Made on the first call and kept until the program ends, so every caller shares the same
    // request.
    static ShotRequest request;
    return request;
}

// The Window base is built before Game, whose settings are then pointed at it. The window takes a
// missing density as 1, while _size keeps it missing for the checks.
Studio::Studio(glm::ivec2 size, bool mobile, std::optional<float> density)
    : Window({.size = size, .hidden = true, .hiddenDensity = density.value_or(1)}),
      Game({.mobile = mobile,
            .start = false,
            .adjust = [this](ApplicationSettings& settings) { settings.window = this; }}),
      _size{.pixels = size, .density = density}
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
    const std::string picture = fmt::format("{}.png", name);
    if (!IsWanted(picture))
    {
        // The frame still runs, so the view goes on from the same state whether or not this
        // picture is taken.
        Frames();
        return;
    }
    Renderer& renderer = Get<Renderer>();
    // Shown as the player sees it once every picture is in.
    constexpr int MostFrames = 30;
    renderer.suspended = false;
    Frames();
    // Waits for pictures still on their way, but for 30 more frames at most, so that one that
    // never arrives cannot hang the run.
    for (int frame = 0; frame < MostFrames && renderer.picturesBehind; ++frame)
        Frames();
    renderer.suspended = true;
    renderer.CaptureWindow().WritePng(picture);
    ++Request().taken;
    fmt::print("{}: {} draw calls\n", picture, renderer.DrawCalls());
    Check(picture);
}

void Studio::Check(std::string_view picture)
{
    for (const Fault& fault : CheckView(Get<CanvasSystem>(), Get<Localization>(), _size, Request().rules))
    {
        std::string line = fmt::format("{}: {}: {}: {}", picture, fault.widget, NameOf(fault.rule), fault.detail);
        // This failure does not end the test, so every fault of the picture is reported. The line
        // is also kept for the summary, and is moved only after its text has been used here.
        ADD_FAILURE() << line;
        Request().faults.push_back(std::move(line));
    }
}

void SaveShot(const Picture& picture, std::string_view detail)
{
    const std::string file = ShotName(detail) + ".png";
    if (!IsWanted(file))
        return;
    picture.WritePng(file);
    ++Request().taken;
    fmt::print("{}\n", file);
}

} // namespace Testing
