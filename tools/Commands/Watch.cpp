/*
 * Opens a window on one level element and starts the bot test there.
 */
#include "engine/Application.h"
#include "engine/Assets/Assets.h"
#include "engine/Device/Desktop/Folders.h"
#include "engine/Scene/Template.h"
#include "tools/Bots/AITest.h"
#include "tools/Bots/ElementNames.h"
#include "tools/Bots/TrialScope.h"

namespace Tamberlo
{
using namespace Engine;

int RunWatch(Arguments arguments)
{
    if (arguments.size() != 1)
        throw UsageError("Name one element, in quotes if its name has a space.");
    // These assets only resolve the name, before any window opens; the template comes from the
    // application's own.
    Assets assets(AssetsFolder());
    const std::string path = ElementPaths(assets, arguments).front();

    // The path is captured by reference, which holds because this call lasts until the window is
    // closed.
    return RunInWindow(
        [&](Application& application)
        {
            LaunchTrialScope(application);
            AITest& test = *application.Get<Spawner>().Spawn("Tools/AI Test").GetInChildren<AITest>();
            test.levelElementTemplate = application.Get<Assets>().Load<Template>(path);
            test.StartSpawn();
        });
}

} // namespace Tamberlo
