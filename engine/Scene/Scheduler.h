#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Entity.h"
#include "engine/Scene/TaskId.h"

#include <memory>
#include <vector>

namespace Engine
{

class Log;
class Routine;
struct Time;

/// Resumes routines once a frame, in the order in which they were started. Components use it through
/// `StartRoutine` and `Schedule`.
class Scheduler final : public Subscription::Source
{
public:
    enum class Span
    {
        WhileActive,
        WhileAlive
    };

    Scheduler(const Time& time, const Log& log);
    ~Scheduler() override;

    /// Runs the routine at once up to its first wait.
    TaskId Start(const Entity& owner, Span span, Routine routine);
    void Cancel(TaskId id) override;
    /// Ends the owner's tasks that last no longer than `span`.
    void CancelAll(const Entity& owner, Span span);

    void Update();

private:
    struct Task;

    void Resume(Task& task);
    void End(Task& task);

    const Time& _time;
    const Log& _log;
    std::vector<std::unique_ptr<Task>> _tasks;
    TaskId _lastId = 0;
};

} // namespace Engine
