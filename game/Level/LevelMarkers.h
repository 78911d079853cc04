#pragma once

#include "engine/Scene/Component.h"

// Components without behaviour, with which a template may mark its parts.
namespace Tamberlo
{

class LeaderboardVisual final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields("gridParent", gridParent); }

    Engine::Handle<Engine::Object> gridParent;
};

class LeaderboardTableItem final : public Engine::Component
{
};

class LevelCheckpointObject final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields("StartPoint", StartPoint)("Checkpoint", Checkpoint); }

    Engine::Handle<Engine::Object> StartPoint;
    Engine::Handle<Engine::Object> Checkpoint;
};

} // namespace Tamberlo
