/*
 * Starts another program with fork and exec, and ends and reaps it. The constructor builds
 * argument and environment tables, forks, and in the child redirects the standard streams before
 * exec. `_hasEnded` and `_status` carry the result from whichever of `HasEnded` and `Wait` reaps
 * the child, and `Kill` and the destructor go through those two.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace Testing
{
namespace
{

std::vector<std::string> Environment(const std::vector<std::string>& changes)
{
    std::vector<std::string> entries;
    const auto isChanged = [&](const std::string& entry)
    {
        // The name keeps its `=`, so a change to `PATH=/x` replaces `PATH=/usr/bin` but leaves
        // `PATHEXT=y` alone.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        return std::any_of(changes.begin(), changes.end(),
                           [&](const std::string& change) { return change.compare(0, name.size(), name) == 0; });
    };
    for (char** entry = environ; *entry; ++entry)
        if (!isChanged(*entry))
            entries.emplace_back(*entry);
    entries.insert(entries.end(), changes.begin(), changes.end());
    return entries;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used; exec
// needs the closing null.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const ChildLaunch& launch)
{
    // Everything the child needs is made before the fork: between fork and exec it may only make system calls.
    std::vector<std::string> arguments = launch.arguments;
    std::vector<std::string> environment = Environment(launch.environment);
    const std::vector<char*> argumentPointers = Pointers(arguments);
    const std::vector<char*> environmentPointers = Pointers(environment);
    const std::string output = launch.output.empty() ? "/dev/null" : launch.output.string();
    const pid_t parent = getpid();

    _id = fork();
    if (_id == -1)
        throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
    if (_id > 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before the `prctl` took effect, no signal would come, and a changed
    // parent id reveals that.
    if (getppid() != parent)
        _exit(127);
    const int outputDescriptor = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (outputDescriptor < 0 || dup2(outputDescriptor, STDOUT_FILENO) < 0 || dup2(outputDescriptor, STDERR_FILENO) < 0)
        _exit(127);
    const int input = open("/dev/null", O_RDONLY);
    if (input < 0 || dup2(input, STDIN_FILENO) < 0)
        _exit(127);
    // Either `open` above may have returned 3, but both are already copied onto 0 to 2, so taking
    // 3 over loses nothing.
    if (launch.passedDescriptor >= 0 && dup2(launch.passedDescriptor, 3) < 0)
        _exit(127);
    execvpe(argumentPointers[0], argumentPointers.data(), environmentPointers.data());
    _exit(127);
}

ChildProcess::~ChildProcess()
{
    Kill(SIGKILL);
}

bool ChildProcess::HasEnded()
{
    if (!_hasEnded && waitpid(_id, &_status, WNOHANG) == _id)
        _hasEnded = true;
    return _hasEnded;
}

void ChildProcess::Kill(int signal)
{
    if (HasEnded())
        return;
    // The child is not reaped yet, so its id cannot have passed to another process.
    kill(_id, signal);
    Wait();
}

int ChildProcess::Wait()
{
    while (!_hasEnded)
    {
        const pid_t ended = waitpid(_id, &_status, 0);
        // A wait that a signal interrupted is repeated; any other failure ends the loop.
        _hasEnded = ended == _id || (ended == -1 && errno != EINTR);
    }
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
}

int RunToEnd(const ChildLaunch& launch)
{
    return ChildProcess(launch).Wait();
}

} // namespace Testing
