/*
 * Keeps suspended routines in a list and resumes those whose wait is over. `Resume` runs a routine
 * to its next wait and notes when it is due; one that finishes, fails or is cancelled is only
 * marked as ended, and `Update` erases it after its loop. That keeps indices and `Task` references
 * valid while routines start and cancel others.
 */
#include "engine/Scene/Scheduler.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Routine.h"

#include <fmt/format.h>

#include <optional>

namespace Engine
{
namespace
{

/// Sixty frames of 1/60 s must count as a second, however their sum is rounded.
constexpr double Tolerance = 1e-5;

} // namespace

struct Scheduler::Task
{
    TaskId id;
    const Entity* owner;
    Span span;
    std::optional<Routine> routine;
    // Keeps a task started during `Update`, and so appended to the list being walked, from running
    // twice in that frame.
    std::int64_t lastFrame = 0;
    double due = 0;
    bool realTime = false;
    bool running = false;
    bool ended = false;
};

Scheduler::Scheduler(const Time& time, const Log& log) : _time(time), _log(log) {}

Scheduler::~Scheduler() = default;

TaskId Scheduler::Start(const Entity& owner, Span span, Routine routine)
{
    Task& task = *_tasks.emplace_back(std::make_unique<Task>(Task{++_lastId, &owner, span, std::move(routine)}));
    Resume(task);
    return task.id;
}

void Scheduler::Cancel(TaskId id)
{
    for (std::size_t i = 0; i < _tasks.size(); ++i)
        if (_tasks[i]->id == id)
            End(*_tasks[i]);
}

void Scheduler::CancelAll(const Entity& owner, Span span)
{
    // `WhileActive` is less than `WhileAlive`, so passing `WhileAlive` ends both kinds.
    for (std::size_t i = 0; i < _tasks.size(); ++i)
        if (_tasks[i]->owner == &owner && _tasks[i]->span <= span)
            End(*_tasks[i]);
}

void Scheduler::Update()
{
    for (std::size_t i = 0; i < _tasks.size(); ++i)
    {
        Task& task = *_tasks[i];
        const double now = task.realTime ? _time.realNow : _time.now;
        if (!task.ended && task.lastFrame != _time.frame && now + Tolerance >= task.due)
            Resume(task);
    }
    std::erase_if(_tasks, [](const auto& task) { return task->ended; });
}

void Scheduler::Resume(Task& task)
{
    const Routine::Wait* wait = nullptr;
    task.running = true;
    try
    {
        wait = task.routine->Resume();
    }
    catch (const std::exception& error)
    {
        _log.Error(fmt::format("{}: {}", task.owner->Path(), error.what()));
    }
    task.running = false;

    // For a task cancelled during its own run, the first `End` had to spare the routine; this
    // second one frees it.
    if (!wait || task.ended)
        return End(task);
    task.lastFrame = _time.frame;
    task.realTime = wait->realTime;
    // With `now` at 2, a one-second wait is due at 3, and `Tolerance` lets a clock reading
    // 2.999995 resume it.
    task.due = (wait->realTime ? _time.realNow : _time.now) + wait->seconds;
}

void Scheduler::End(Task& task)
{
    task.ended = true;
    // A routine that ends itself is freed when it next suspends.
    if (!task.running)
        task.routine.reset();
}

} // namespace Engine
