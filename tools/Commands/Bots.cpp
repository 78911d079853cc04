/*
 * Lets bots try level elements with no window, stepping frames by hand until the manager has its
 * count, and turns failed elements or logged errors into the exit code.
 */
#include "engine/Core/Time.h"
#include "tools/Bots/BotsCompletionTestManager.h"
#include "tools/Bots/ElementNames.h"
#include "tools/Bots/TrialScope.h"
#include "tools/HeadlessApplication.h"

namespace Tamberlo
{
using namespace Engine;

int RunBots(Arguments arguments)
{
    HeadlessApplication headless;
    Application& application = headless.App();
    LaunchTrialScope(application);

    auto& manager = application.Get<Spawner>().Spawn<BotsCompletionTestManager>("Tools/Bots Test");
    manager.elementsToTest = ElementPaths(application.Get<Assets>(), arguments);
    // An element that cannot be built is logged, and would never report.
    while (!manager.FailedElements() && headless.ErrorCount() == 0)
        application.Frame(Time::FixedStep);
    // A count of 0 ends the loop as well, so the two ways out are told apart here.
    return manager.FailedElements() == 0 && headless.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Tamberlo
