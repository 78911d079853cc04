#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Linker.h"
#include "game/Bots/PathNode.h"
#include "game/Level/LevelElementType.h"

namespace Tamberlo
{

class LevelCheckpoint;

/// What every stretch of the course has, however many ways lead out of it.
class CourseElement : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("Type", Type).Required("StartPoint", StartPoint)("CoinPoints", CoinPoints);
        fields("StartPathNodes", StartPathNodes)("EndPathNodes", EndPathNodes);
    }

    LevelElementType Type = LevelElementType::SIMPLE_OTHER;
    /// Belongs at the origin: the course is posed without turning it.
    Engine::Handle<Engine::Object> StartPoint;
    std::vector<Engine::Handle<PathNode>> StartPathNodes;
    std::vector<Engine::Handle<PathNode>> EndPathNodes;
    /// The element's coin stands at one of these.
    std::vector<Engine::Handle<Engine::Object>> CoinPoints;
    Engine::Handle<LevelCheckpoint> nextCheckpoint;
};

/// The stretch between two checkpoints. It runs along its +z, and ends as high as it starts.
class LevelElement final : public CourseElement
{
public:
    void Describe(Engine::Fields& fields) override
    {
        CourseElement::Describe(fields);
        fields.Required("EndPoint", EndPoint);
    }

    Engine::Handle<Engine::Object> EndPoint;
};

/// A stretch with a way out for each difficulty. Templates may carry it; the run does not build with it.
class DifficultyElement final : public CourseElement
{
public:
    void Describe(Engine::Fields& fields) override
    {
        CourseElement::Describe(fields);
        fields("EasyPoint", EasyPoint)("MediumPoint", MediumPoint)("HardPoint", HardPoint);
    }

    Engine::Handle<Engine::Object> EasyPoint;
    Engine::Handle<Engine::Object> MediumPoint;
    Engine::Handle<Engine::Object> HardPoint;
};

} // namespace Tamberlo
