#pragma once

#include "engine/Scene/Linker.h"
#include "game/Bots/PathNode.h"

namespace Tamberlo
{

/// Strings the path nodes of its children together in their order, so that a template need not name each successor.
///
/// A child with a `PathLink` stands for nodes that ride a moving prop elsewhere in the template.
class PathChain final : public Engine::Component
{
private:
    void OnCreate() override;
};

/// One place in a `PathChain`, taken by whichever of its nodes the one before it chooses.
class PathLink final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields.Required("nodes", nodes); }

    std::vector<Engine::Handle<PathNode>> nodes;
};

} // namespace Tamberlo
