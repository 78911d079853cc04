#include "engine/Core/Signal.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Engine
{

namespace Detail
{

std::uint64_t ListenerList::Add(std::function<void(const void*)> call)
{
    _listeners.push_back(std::make_unique<Listener>(Listener{++_lastId, true, std::move(call)}));
    return _lastId;
}

void ListenerList::Call(const void* arguments)
{
    struct Emission
    {
        ListenerList& list;
        ~Emission()
        {
            --list._depth;
            list.Sweep();
        }
    };

    ++_depth;
    const Emission emission{*this};
    // A listener that throws ends only its own call; the first such exception goes on to the emitter afterwards.
    std::exception_ptr first;
    for (std::size_t i = 0, count = _listeners.size(); i < count; ++i)
        if (_listeners[i]->alive)
            try
            {
                _listeners[i]->call(arguments);
            }
            catch (...)
            {
                if (!first)
                    first = std::current_exception();
            }
    if (first)
        std::rethrow_exception(first);
}

void ListenerList::Cancel(std::uint64_t id)
{
    for (const auto& listener : _listeners)
        if (listener->id == id)
            listener->alive = false;
    Sweep();
}

void ListenerList::Clear()
{
    for (const auto& listener : _listeners)
        listener->alive = false;
    Sweep();
}

void ListenerList::Sweep()
{
    // A listener that is running must not be freed, so the list only shrinks between emissions.
    if (_depth == 0)
        std::erase_if(_listeners, [](const auto& listener) { return !listener->alive; });
}

} // namespace Detail
} // namespace Engine
