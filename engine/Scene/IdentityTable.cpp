/*
 * Issues identities, taking revoked slots before it adds new ones.
 */
#include "engine/Scene/IdentityTable.h"

namespace Engine
{

Identity IdentityTable::Issue()
{
    // A deque leaves its elements in place as it grows at the end, so slot pointers already handed
    // out stay valid.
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

} // namespace Engine
