#pragma once

#include "engine/Scene/Entity.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Engine
{

/// The world's slots, each with the generation that it is at; a revoked slot is issued again a generation on.
class IdentityTable
{
public:
    Identity Issue();
    /// Makes every copy of the identity stale.
    void Revoke(Identity identity);

private:
    std::deque<std::uint32_t> _generations;
    std::vector<std::uint32_t*> _free;
};

} // namespace Engine
