#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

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

using Readings = std::map<std::string, double>;
/// Runs the work in a child process and hands back what it read, or an `error` when it threw or died.
Readings InChildProcess(const std::function<Readings()>& work, std::string& error);

} // namespace Bench
