/*
 * Gives a character its pose and writes pictures of it. Construct must supply the renderer and the
 * calendar, and the described fields the camera, before Screenshot can use them.
 */
#include "tools/Promo/PromoBot.h"

#include "engine/Animation/Animator.h"
#include "engine/Assets/Assets.h"
#include "engine/Device/Calendar.h"
#include "engine/Device/Picture.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Linker.h"

namespace Tamberlo
{
using namespace Engine;
namespace
{

constexpr glm::ivec2 ScreenshotSize{1920, 1080};

std::string Stamp(DateTime time)
{
    std::string text = time.ToString();
    // Windows allows no colon in a file name.
    std::replace(text.begin(), text.end(), ':', '_');
    // Multiplying by 1000 before dividing keeps the milliseconds: half a second gives 500, where
    // dividing first would give 0. Short values are padded, so 7 becomes 007.
    return fmt::format("{}{:03}", text, time.Ticks() % DateTime::TicksPerSecond * 1000 / DateTime::TicksPerSecond);
}

} // namespace

void PromoBot::Construct(Renderer& renderer, ICalendar& calendar)
{
    _renderer = &renderer;
    _calendar = &calendar;
}

void PromoBot::Describe(Fields& fields)
{
    fields("screenshotPath", screenshotPath);
    fields.Required("screenshotCamera", _screenshotCamera).Required("animationClip", _animationClip);
}

void PromoBot::OnCreate()
{
    if (Animator* animator = GetObject().GetInChildren<Animator>())
        animator->Override("Idle", _animationClip);
}

std::filesystem::path PromoBot::Screenshot()
{
    // The camera keeps this background after the picture.
    _screenshotCamera->background = Color{0, 0, 0, 0};
    std::filesystem::path file = screenshotPath + Stamp(_calendar->Now()) + ".png";
    _renderer->Capture(*_screenshotCamera, ScreenshotSize).WritePng(file);
    return file;
}

} // namespace Tamberlo
