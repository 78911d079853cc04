/*
 * Finds the command that the first word names, runs it with the remaining words and turns what it
 * returns or throws into an exit code. One table serves the lookup, the help and the usage line,
 * so they cannot drift apart.
 */
#include "tools/DevCommands.h"

#include "engine/Device/Desktop/Desktop.h"

#include <fmt/format.h>

namespace Tamberlo
{
namespace
{

struct DevCommand
{
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    int (*run)(Arguments);
};

constexpr DevCommand Commands[] = {
    {"bots", "[ELEMENT...]",
     "Sends bots over these level elements, or over all, with no window. Fails if any attempt does.", RunBots},
    {"watch", "ELEMENT", "Shows a bot on the element, with its path drawn. Enter rebuilds all, Space restarts the bot.",
     RunWatch},
    {"character", "",
     "Opens slopes, steps and moving platforms to try the movement on. Keypad 1 collects the canvases, 2 hides and 3 "
     "shows them; 4, 5 and 6 do so for translated texts.",
     RunCharacter},
    {"promo", "FOLDER",
     "Writes the posing character of Tools/Promo as a 1920 x 1080 PNG with a transparent background.", RunPromo},
    {"list", "currencies|skins|slots|purchases|elements|pools",
     "Prints what content may name: a label, then the value to write.", RunList},
    {"export", "FOLDER", "Writes every remote document as <KEY>.json. Fails if a record does not validate.", RunExport},
};

// Apart from EXIT_FAILURE, so that a script can tell a malformed call from a command that failed.
constexpr int UsageExitCode = 2;

void PrintHelp(std::FILE* stream)
{
    fmt::print(stream, "Usage: tamberlo-dev COMMAND [ARGUMENT...]\n");
    for (const DevCommand& command : Commands)
        fmt::print(stream, "\n  {} {}\n      {}\n", command.name, command.arguments, command.help);
}

int Run(const DevCommand& command, Arguments arguments)
{
    // UsageError is a std::exception too, so its handler must stay first, or the usage line and
    // the exit code 2 would be lost.
    try
    {
        return command.run(arguments);
    }
    catch (const UsageError& error)
    {
        fmt::print(stderr, "{}\nUsage: tamberlo-dev {} {}\n", error.what(), command.name, command.arguments);
        return UsageExitCode;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int RunInWindow(const std::function<void(Engine::Application&)>& launch)
{
    return Engine::RunOnDesktop({"Korvane", "Tamberlo Dev", "UI/Icon"}, launch);
}

int RunDevCommand(Arguments words)
{
    // Looked for among all the words, so "list --help" prints the help and succeeds without
    // running the list command.
    if (std::find(words.begin(), words.end(), "--help") != words.end())
    {
        PrintHelp(stdout);
        return EXIT_SUCCESS;
    }
    // The command's own name is dropped: "list skins" hands RunList just "skins". With no words
    // nothing matches, and the help goes to the error stream.
    for (const DevCommand& command : Commands)
        if (!words.empty() && words.front() == command.name)
            return Run(command, words.subspan(1));
    PrintHelp(stderr);
    return UsageExitCode;
}

} // namespace Tamberlo
