#include "engine/Scene/Routine.h"

namespace Engine
{

Routine::~Routine()
{
    if (_frame)
        _frame.destroy();
}

const Routine::Wait* Routine::Resume()
{
    // No coroutine resumes another: each returns to this loop, so the stack stays flat on every target.
    while (!_frame.done())
    {
        Frame innermost = _frame;
        while (innermost.promise().nested && !innermost.promise().nested->_frame.done())
            innermost = innermost.promise().nested->_frame;

        innermost.promise().nested = nullptr;
        innermost.resume();
        if (!innermost.done() && !innermost.promise().nested)
            return &innermost.promise().wait;
    }
    await_resume();
    return nullptr;
}

void Routine::await_resume() const
{
    if (_frame.promise().failure)
        std::rethrow_exception(_frame.promise().failure);
}

} // namespace Engine
