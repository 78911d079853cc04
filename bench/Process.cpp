#include "bench/Process.h"

#include <malloc.h>
#include <sys/resource.h>

#include <ctime>

namespace
{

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
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double PeakResidentMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace Bench
