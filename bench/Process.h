#pragma once

#include <cstdint>

// What this process has used so far. Linux and glibc only.
namespace Bench
{
double WallMilliseconds();
/// Of the calling thread: neither a wait for the disk nor a busy machine's other work counts.
double CpuMilliseconds();

/// By the calling thread, in whichever library.
std::int64_t Allocations();
double HeapMebibytes();
double PeakResidentMebibytes();

} // namespace Bench
