/*
 * Exports the configuration records from a windowless application into the one folder named.
 */
#include "tools/DevCommands.h"
#include "tools/Export/ConfigurationExport.h"
#include "tools/HeadlessApplication.h"

namespace Tamberlo
{
using namespace Engine;

int RunExport(Arguments arguments)
{
    if (arguments.size() != 1)
        throw UsageError("Name the folder to write to.");
    HeadlessApplication headless;
    Application& application = headless.App();
    // A rejected record gives false rather than an exception, and becomes the failing exit code
    // below.
    const bool complete = ExportConfiguration(application.Get<Assets>(), application.Get<Log>(), arguments.front());
    return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Tamberlo
