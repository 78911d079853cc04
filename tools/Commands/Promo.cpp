/*
 * Spawns the posing character in an application with a hidden window, saves one picture of it and
 * prints the file's path.
 */
#include "engine/Device/Window.h"
#include "engine/Scene/Spawner.h"
#include "tools/DevCommands.h"
#include "tools/DeveloperComponents.h"
#include "tools/HeadlessApplication.h"
#include "tools/Promo/PromoBot.h"

#include <fmt/format.h>

namespace Tamberlo
{
using namespace Engine;

int RunPromo(Arguments arguments)
{
    if (arguments.size() != 1)
        throw UsageError("Name the folder to write to.");
    const std::filesystem::path folder = arguments.front();
    std::error_code error;
    // A folder that already exists sets no error.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("Cannot write to {}: {}", folder.string(), error.message()));

    // Declared before the application that points to it, and so destroyed after it.
    Window window({.hidden = true});
    HeadlessApplication headless(&window);
    Application& application = headless.App();
    RegisterDeveloperComponents(application.Components());
    PromoBot& bot = *application.Get<Spawner>().Spawn("Tools/Promo").GetInChildren<PromoBot>();
    // The animator takes a frame to strike the pose.
    application.Frame(0);

    // With the folder "out" and the prefix "shot", this gives "out/shot", which Screenshot
    // completes.
    bot.screenshotPath = (folder / bot.screenshotPath).string();
    fmt::print("{}\n", bot.Screenshot().string());
    return headless.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Tamberlo
