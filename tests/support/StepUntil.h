#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Testing
{

/// Runs `step` until `isDone`, giving the network or a device real time in between; false after half a minute.
inline bool StepUntil(const std::function<void()>& step, const std::function<bool()>& isDone)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!isDone() && std::chrono::steady_clock::now() < deadline)
    {
        step();
        std::this_thread::sleep_for(500us);
    }
    return isDone();
}

} // namespace Testing
