#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"

namespace Korvane
{
class MainCamera;
}

namespace Tamberlo
{

class ParkourLevelModel;

/// Clouds, islands and balloons without end: one square of sky, whose pieces come in again on the far side as the
/// camera leaves them behind. A piece melts away at the square's edge, and where it would be in the way of the course.
class SkyScenery final : public Engine::Component
{
public:
    void Construct(Korvane::MainCamera& camera, ParkourLevelModel& levelModel);
    void Describe(Engine::Fields& fields) override;

private:
    /// Pieces of one kind. A pair of numbers is the least and the most.
    struct Layer
    {
        void Describe(Engine::Fields& fields);

        Engine::Asset<Engine::Template> piece;
        /// The square has this many along each side, each somewhere in its own cell.
        int rows = 1;
        Engine::Vec2 height{0};
        Engine::Vec2 scale{1};
        Engine::Vec3 drift{0}; ///< Metres a second.
        float clearance = 0;   ///< Metres that it keeps from the middle of the course, seen from above.
    };

    struct Piece
    {
        Engine::Handle<Engine::Object> object;
        const Layer* layer = nullptr;
        float fullScale = 1;
    };

    void OnCreate() override;
    void OnUpdate(float seconds) override;
    float DistanceToCourse(Engine::Vec3 point) const;

    std::vector<Layer> _layers;
    float _span = 400;     ///< Metres along the square's side.
    float _meltWidth = 20; ///< Metres over which a piece shrinks to nothing,
    float _meltRate = 3;   ///< and how fast it follows, per second.
    int _seed = 0;

    Engine::Handle<Engine::Object> _camera;
    const ParkourLevelModel* _levelModel = nullptr;
    std::vector<Piece> _pieces;
    /// Its checkpoints' places, as last seen.
    std::vector<Engine::Vec3> _course;
};

} // namespace Tamberlo
