#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>

namespace Engine
{
class Application;
}

namespace Tamberlo
{

/// What follows the command's name.
using Arguments = std::span<const std::string>;

/// Thrown by a command that cannot make sense of its arguments; the message says what it would take.
struct UsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Each has a file in `Commands` and a row in the table of `RunDevCommand`, and returns the program's exit code.
int RunBots(Arguments arguments);
int RunCharacter(Arguments arguments);
int RunExport(Arguments arguments);
int RunList(Arguments arguments);
int RunPromo(Arguments arguments);
int RunWatch(Arguments arguments);

/// Runs a developer's scene until its window is closed, under a name of its own, so that it never touches the game's
/// save.
int RunInWindow(const std::function<void(Engine::Application&)>& launch);

/// Runs the command that the first of the words names.
int RunDevCommand(Arguments words);

} // namespace Tamberlo
