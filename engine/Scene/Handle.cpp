#include "engine/Scene/Handle.h"

#include <stdexcept>

namespace Engine
{

Identity IdentityTable::Issue()
{
    if (_free.empty())
        return {&_generations.emplace_back(0), 0};
    std::uint32_t* slot = _free.back();
    _free.pop_back();
    return {slot, *slot};
}

void IdentityTable::Revoke(Identity identity)
{
    ++*identity.slot;
    _free.push_back(identity.slot);
}

void ThrowEmptyHandle()
{
    throw std::logic_error("used a reference that is not set, or whose target was destroyed");
}

} // namespace Engine
