/*
 * Reads clocks and memory figures from the system, and counts allocations by defining malloc,
 * calloc and realloc over glibc's own, to which they pass each call on. InChildProcess forks, runs
 * the work in the child and gets its readings back through a pipe, as lines of text that the
 * parent parses once the child has closed its end.
 */
#include "bench/Process.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <exception>
#include <sstream>

namespace
{

// One count for each thread needs no lock, and a difference of two readings leaves out what other
// threads allocate meanwhile.
thread_local std::int64_t allocations = 0;

double Milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

// Counted here and not in `operator new`, which the physics and the C libraries go round.
extern "C"
{
    // NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the C library's own names for these.
    void* __libc_malloc(std::size_t size);
    void* __libc_calloc(std::size_t count, std::size_t size);
    void* __libc_realloc(void* block, std::size_t size);
    // NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

    void* malloc(std::size_t size) noexcept
    {
        ++allocations;
        return __libc_malloc(size);
    }

    void* calloc(std::size_t count, std::size_t size) noexcept
    {
        ++allocations;
        return __libc_calloc(count, size);
    }

    void* realloc(void* block, std::size_t size) noexcept
    {
        // Calls are counted, not blocks: growing in place counts as well, and freeing takes
        // nothing off.
        ++allocations;
        return __libc_realloc(block, size);
    }
}

namespace Bench
{

double WallMilliseconds()
{
    return Milliseconds(CLOCK_MONOTONIC);
}

double CpuMilliseconds()
{
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

std::int64_t Allocations()
{
    return allocations;
}

double HeapMebibytes()
{
    const auto heap = mallinfo2();
    // Blocks that glibc maps on their own, as it does large ones, appear only in hblkhd.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double PeakResidentMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB, hence the single division.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Readings InChildProcess(const std::function<Readings()>& work, std::string& error)
{
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
    {
        error = "no pipe to a child process";
        return {};
    }
    // Output still buffered here would be copied into the child, and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        close(pipe[0]);
        std::ostringstream report;
        try
        {
            for (const auto& [name, value] : work())
                report << name << ' ' << value << '\n';
        }
        catch (const std::exception& thrown)
        {
            report << "! " << thrown.what() << '\n';
        }
        const std::string text = report.str();
        const bool written = write(pipe[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        std::fflush(nullptr);
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent, which is why the flush above is done by hand.
        _exit(written ? 0 : 1);
    }
    // While the parent held this end open, its read below would never see the end of the data.
    close(pipe[1]);
    std::string text;
    std::array<char, 4096> buffer{};
    // Reads to the end before waiting: a child with a report larger than the pipe holds would
    // block, and never exit.
    for (ssize_t read; (read = ::read(pipe[0], buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(read));
    close(pipe[0]);

    int status = 0;
    // A failed fork is caught first, since waitpid(-1) would wait for any child at all.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        error = "the child process died";
    Readings readings;
    std::istringstream lines(text);
    // Names must be free of spaces. "hub_ms 12.5" becomes a reading, while "! it is stuck" puts
    // the rest of its line into the error.
    for (std::string name; lines >> name;)
        if (name == "!")
            std::getline(lines >> std::ws, error);
        else
            lines >> readings[name];
    return readings;
}

} // namespace Bench
