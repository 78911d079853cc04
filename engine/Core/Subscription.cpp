/*
 * Ends subscriptions through a weak pointer, so one whose source is gone has nothing to cancel.
 */
#include "engine/Core/Subscription.h"

#include <utility>

namespace Engine
{

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other)
    {
        Reset();
        _source = std::move(other._source);
        _id = other._id;
    }
    return *this;
}

void Subscription::Reset()
{
    // `_source` is emptied first, so a repeated call does nothing.
    if (const auto source = std::exchange(_source, {}).lock())
        source->Cancel(_id);
}

} // namespace Engine
