#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Testing
{

struct ChildLaunch
{
    /// The program first, found on `PATH` when it has no slash.
    std::vector<std::string> arguments;
    /// `NAME=value` entries that are added to this process's own environment, or replace them.
    std::vector<std::string> environment;
    /// Takes both the standard output and the errors; none means that they are dropped.
    std::filesystem::path output;
    /// Handed on to the child as its descriptor 3, when set.
    int passedDescriptor = -1;
};

/// Another program, which is killed when this test process dies and when this object does.
class ChildProcess
{
public:
    explicit ChildProcess(const ChildLaunch& launch);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return _id; }
    /// True once it has ended, by itself or by `Kill`.
    bool HasEnded();
    /// Sends the signal and waits until it has ended.
    void Kill(int signal);
    /// Waits until it ends by itself, and returns its exit status, or -1 when a signal ended it.
    int Wait();

private:
    pid_t _id;
    bool _hasEnded = false;
    int _status = 0;
};

/// Runs a program to its end and returns its exit status.
int RunToEnd(const ChildLaunch& launch);

} // namespace Testing
