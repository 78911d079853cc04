/*
 * Starts the game as a desktop program and turns the way it ends into an exit code. `Run` claims
 * the user folder, builds the window and the services, lets `launch` fill the application and
 * stays in the loop until that returns. `RunOnDesktop` wraps it, reporting a second copy or an
 * exception and shutting SDL down last.
 */
#include "engine/Device/Desktop/Desktop.h"

#include "engine/Application.h"
#include "engine/Assets/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Device/Calendar.h"
#include "engine/Device/Desktop/CurlWebClient.h"
#include "engine/Device/Desktop/DesktopLoop.h"
#include "engine/Device/Desktop/FileStorage.h"
#include "engine/Device/Desktop/FolderLock.h"
#include "engine/Device/Desktop/Folders.h"
#include "engine/Device/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <random>

namespace Engine
{
namespace
{

/// Of the display's usable area: room is left for the window's frame and for what lies beside it.
constexpr float OpeningShare = 0.85f;

DeviceTraits DescribeDesktop()
{
    // SDL answers 0 for success, which the comparison turns into true.
    DeviceTraits traits{.openBrowser = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }};
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // Without a preferred locale, `language` keeps its default.
    if (locales && locales->language)
        traits.language = locales->language;
    return traits;
}

std::filesystem::path ExtraAuthorities(const Assets& assets)
{
    const Json build = assets.ReadJson("Settings/Build");
    const Json* file = build.Find("caFile");
    // A `caFile` of "extra.pem" gives that file in the assets folder. A missing, empty or non-text
    // entry gives an empty path, which adds no authorities.
    return file && file->IsString() && !file->AsString().empty() ? AssetsFolder() / file->AsString() : "";
}

/// False when another copy of the program runs on the same user folder.
bool Run(const Product& product, const std::function<void(Application&)>& launch)
{
    const std::filesystem::path userFolder = UserFolder(product.company, product.name, Log());
    // Taken before the window and the storage exist, so a second copy leaves without opening
    // either. Declared ahead of them, it is released only after they are gone.
    const FolderLock lock(userFolder);
    if (lock.IsHeldByAnother())
        return false;

    const Assets assets(AssetsFolder());
    Window window({.title = product.name, .displayShare = OpeningShare});
    if (!product.icon.empty())
        window.SetIcon(assets.ReadFile(product.icon, ".svg"));

    FileStorage storage(userFolder);
    CurlWebClient web(ExtraAuthorities(assets));
    SystemCalendar calendar;
    // The application gets plain pointers to the locals above, which therefore have to be declared
    // before it and so outlive it.
    Application application({.assetsFolder = AssetsFolder(),
                             .storage = &storage,
                             .web = &web,
                             .calendar = &calendar,
                             .device = DescribeDesktop(),
                             .audible = true,
                             .window = &window,
                             .seed = std::random_device()()});
    launch(application);
    RunDesktopLoop(application, window);
    return true;
}

void TellAlreadyRunning(const Product& product)
{
    const std::string message = fmt::format("{0} is already running. Play on in that window.", product.name);
    Log().Warning(message);
    // The box has no parent, because `Run` returned before making a window.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, product.name.c_str(), message.c_str(), nullptr);
}

} // namespace

int RunOnDesktop(const Product& product, const std::function<void(Application&)>& launch)
{
    int exitCode = EXIT_SUCCESS;
    try
    {
        if (!Run(product, launch))
        {
            TellAlreadyRunning(product);
            exitCode = EXIT_FAILURE;
        }
    }
    catch (const std::exception& error)
    {
        // An exception has already unwound `Run` by now, so the application and window are
        // destroyed and the lock is released.
        Log().Error(error.what());
        exitCode = EXIT_FAILURE;
    }
    // Comes after `Run` on every path here, since the window must be gone before SDL shuts down.
    SDL_Quit();
    return exitCode;
}

} // namespace Engine
