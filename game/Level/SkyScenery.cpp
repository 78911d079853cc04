/*
 * Fills a square of sky with drifting pieces and keeps it centred on the camera. OnCreate scatters
 * each layer over a grid at scale zero. OnUpdate then drifts each piece, wraps it round the camera
 * and eases its scale towards a size set by its room. It reads the checkpoints into _course first,
 * because DistanceToCourse measures against that list.
 */
#include "game/Level/SkyScenery.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Math.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Spawner.h"
#include "framework/Camera/Cameras.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/ParkourLevelModel.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void SkyScenery::Layer::Describe(Fields& fields)
{
    fields.Required("piece", piece)("rows", rows)("height", height)("scale", scale)("drift", drift)("clearance",
                                                                                                    clearance);
}

void SkyScenery::Construct(MainCamera& camera, ParkourLevelModel& levelModel)
{
    _camera = &camera.GetObject();
    _levelModel = &levelModel;
}

void SkyScenery::Describe(Fields& fields)
{
    fields("layers", _layers)("span", _span)("meltWidth", _meltWidth)("meltRate", _meltRate)("seed", _seed);
}

void SkyScenery::OnCreate()
{
    Random random(_seed);
    for (const Layer& layer : _layers)
        for (int cell = 0; cell < layer.rows * layer.rows; ++cell)
        {
            // With a span of 400 and 4 rows a cell is 100 wide; cell 6 is column 2, row 1, so x
            // falls in 200 to 300 and z in 100 to 200.
            const float cellSize = _span / layer.rows;
            const Vec3 position{(cell % layer.rows + random.Value()) * cellSize,
                                random.Range(layer.height.x, layer.height.y),
                                // NOLINTNEXTLINE(bugprone-integer-division): the cell's whole row.
                                (cell / layer.rows + random.Value()) * cellSize};
            Object& object = GetSpawner().Spawn(layer.piece, {&GetObject(), position, Yaw(random.Range(0, 360))});
            object.SetLocalScale(Vec3{0});
            // The piece points into _layers, so that vector must not change once pieces exist.
            _pieces.push_back({&object, &layer, random.Range(layer.scale.x, layer.scale.y)});
        }
}

void SkyScenery::OnUpdate(float seconds)
{
    _course.clear();
    for (const Handle<LevelCheckpoint>& checkpoint : _levelModel->CurrentCheckpoints)
        if (checkpoint)
            _course.push_back(checkpoint->GetObject().Position());

    const Vec3 eye = _camera->Position();
    const float catchUp = Smoothing(_meltRate, seconds);
    for (const Piece& piece : _pieces)
    {
        Vec3 position = piece.object->LocalPosition() + piece.layer->drift * seconds;
        const Vec3 fromEye = ProjectOnPlane(position - eye, Axis::Up);
        // With a span of 400, a piece 250 ahead rounds to one span and lands 150 behind. The
        // projection leaves no upward part, so height is kept.
        const Vec3 wrap = glm::round(fromEye / _span) * _span;
        position -= wrap;

        // A piece 190 from the eye has 10 left of 200; with a melt width of 20 that gives half its
        // full scale. Negative room gives zero.
        const float room =
            std::min(_span / 2 - glm::length(fromEye - wrap), DistanceToCourse(position) - piece.layer->clearance);
        const float wanted = piece.fullScale * glm::smoothstep(0.0f, _meltWidth, room);
        const float scale = glm::mix(piece.object->LocalScale().x, wanted, catchUp);
        piece.object->SetLocalPosition(position);
        piece.object->SetLocalScale(Vec3{scale});
        piece.object->SetActive(scale > 0.02f);
    }
}

float SkyScenery::DistanceToCourse(Vec3 point) const
{
    // Every stretch runs along x or z, so the box between its ends is the stretch itself.
    float nearest = _span;
    for (std::size_t i = 0; i < _course.size(); ++i)
    {
        const Vec3 from = _course[i];
        // The last checkpoint is paired with itself, so a course of one still works.
        const Vec3 to = _course[std::min(i + 1, _course.size() - 1)];
        const Vec3 away = point - glm::clamp(point, glm::min(from, to), glm::max(from, to));
        nearest = std::min(nearest, glm::length(Vec2{away.x, away.z}));
    }
    return nearest;
}

} // namespace Tamberlo
