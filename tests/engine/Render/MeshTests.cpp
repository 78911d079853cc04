/*
 * Builds meshes from JSON recipes and checks the triangles that come out. Build turns a recipe
 * into geometry, and the tests measure that geometry by volume, bounds, area, colours and bone
 * names, or expect an error that names the faulty field.
 */
#include "engine/Assets/Assets.h"
#include "engine/Render/Meshes/Geometry.h"
#include "engine/Render/Meshes/Mesh.h"
#include "tests/support/Rig.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;

namespace
{

// Each call stores its recipe under the same name, "Recipe", so a test that builds several on one
// rig relies on the newest being read.
Geometry Build(Rig& rig, std::string_view recipe, float fineness = 1)
{
    rig.AddAsset("Recipe.json", recipe);
    Geometry geometry;
    geometry.Add(rig.Get<Assets>().Read<Mesh>("Recipe"), fineness);
    return geometry;
}

/// Right only for a closed surface that faces outwards; measured from far off, so that any hole shows.
double VolumeOf(const Geometry& geometry)
{
    // The shift moves the origin away from the shape. Over a closed surface it cancels out, but
    // with a hole the sum changes with the distance. Only opaque triangles are counted, three
    // indices to each.
    const auto corner = [&](std::size_t i)
    { return glm::dvec3(geometry.vertices[geometry.opaque[i]].position + Vec3(30, 20, 10)); };
    double volume = 0;
    for (std::size_t i = 0; i < geometry.opaque.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Mesh, EveryShapeIsClosedAndFacesOutwards)
{
    // The volumes follow from geometry. A box of size 2 with round 5 is held to a sphere of radius
    // 1, 4.19; a mirrored box counts twice, 2 * 5.95 = 11.9; a tube adds round ends to its length,
    // 3.14 + 0.52. The two extruded outlines with points wind in opposite directions, and both
    // must face outwards.
    const std::pair<std::string_view, double> shapes[] = {
        {R"({"shape": "Box", "size": [1, 2, 3], "round": 0})", 6},
        {R"({"shape": "Box", "size": 2, "round": 5})", 4.19},
        {R"({"shape": "Box", "size": [1, 2, 3], "round": 0.1, "position": [2, 0, 0], "mirror": true})", 11.9},
        {R"({"shape": "Sphere", "size": [2, 4, 1]})", 4.19},
        {R"({"shape": "Sphere", "size": 2, "cut": 0.5})", 2.09},
        {R"({"shape": "Capsule", "size": [2, 4, 2]})", 10.47},
        {R"({"shape": "Cylinder", "size": 2, "round": 0, "arc": 270})", 4.71},
        {R"({"shape": "Cone", "size": [2, 3, 2], "sides": 4})", 2},
        {R"({"shape": "Torus", "size": [5, 1, 5], "arc": 180})", 4.93},
        {R"({"shape": "Lathe", "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]})", 15.7},
        {R"({"shape": "Extrusion", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]})", 3},
        {R"({"shape": "Extrusion", "points": [[0, -0.5], [0.7, 0.2], [0.35, 0.65], [0, 0.3], [-0.35, 0.65], [-0.7, 0.2]],
            "size": 0.3, "round": 0.25, "bevel": 0.08})",
         0.225},
        {R"({"shape": "Star", "size": [2, 2, 1], "sides": 4, "inner": 0.5, "round": 0.05, "bevel": 0.03})", 1.41},
        {R"({"shape": "Tube", "path": [[0, 0, 4], [0, 0, 2], [0, 0, 0]], "radius": 0.5})", 3.67},
    };
    Rig rig;
    for (const auto& [recipe, volume] : shapes)
    {
        // Flat facets cut into a curved shape, so the coarse build is allowed 20 percent and the
        // fine one 2.5.
        EXPECT_NEAR(VolumeOf(Build(rig, recipe, 2)), volume, volume * 0.025) << recipe;
        EXPECT_NEAR(VolumeOf(Build(rig, recipe, 0.5f)), volume, volume * 0.2) << recipe;
    }
}

TEST(Mesh, IncludedPartsTakeTheirHoldersPoseAndFinishAndMirrorsSwapBones)
{
    Rig rig;
    rig.AddAsset("Stud.json", R"({"shape": "Box", "size": 0.2, "position": [0, 0, 1]})");
    const Geometry geometry = Build(rig, R"({"color": "#ff0000", "bone": "ArmR", "mirror": true, "position": [3, 0, 0],
        "parts": [{"mesh": "Stud", "repeat": {"count": 2, "orbit": [0, 90, 0]}}]})");

    // The orbit puts the studs at z = 1 and x = 1 from the holder, so the farthest reaches 3 + 1 +
    // 0.1 = 4.1, and its mirror image -4.1.
    EXPECT_NEAR(geometry.bounds.min.x, -4.1f, 1e-4f);
    EXPECT_NEAR(geometry.bounds.max.z, 1.1f, 1e-4f);
    for (const MeshVertex& vertex : geometry.vertices)
    {
        ASSERT_EQ(vertex.color, Bytes(255, 0, 0, 255));
        ASSERT_EQ(geometry.bones[vertex.finish.w], vertex.position.x < 0 ? "ArmL" : "ArmR");
    }
}

TEST(Mesh, ACoveredTopKeepsOnlyABandAlongItsRim)
{
    const auto topArea = [](std::string_view shape, float covered)
    {
        Rig rig;
        const Geometry geometry =
            Build(rig, fmt::format(R"({{"shape": "{}", "size": [4, 1, 6], "covered": {}}})", shape, covered));
        float area = 0;
        for (std::size_t i = 0; i < geometry.opaque.size(); i += 3)
        {
            const auto at = [&](std::size_t corner) { return geometry.vertices[geometry.opaque[i + corner]].position; };
            // The shape is 1 high, so its top lies at y = 0.5; a triangle counts only if all three
            // corners are up there.
            if (std::min({at(0).y, at(1).y, at(2).y}) > 0.4999f)
                area += glm::cross(at(1) - at(0), at(2) - at(0)).y / 2;
        }
        return area;
    };
    for (const char* shape : {"Box", "Cylinder"})
    {
        // Covering half of the length and half of the width hides a quarter of the top, which
        // leaves 0.75.
        EXPECT_NEAR(topArea(shape, 0.5f) / topArea(shape, 0), 0.75f, 0.01f) << shape;
        EXPECT_EQ(topArea(shape, 1), 0) << shape;
    }
}

TEST(Mesh, MistakesNameTheirField)
{
    // Each recipe is paired with a word its error must contain. The last one includes itself, as
    // Build stores it under "Recipe".
    const std::pair<std::string_view, std::string> mistakes[] = {
        {R"({"parts": [{"shape": "Box", "size": [1, 0, 1]}]})", "size"},
        {R"({"parts": [{"size": 2}]})", "shape"},
        {R"({"shape": "Tube", "path": [[0, 0, 0]]})", "path"},
        {R"({"shape": "Box", "patternSize": 2})", "patternSize"},
        {R"({"mesh": "Recipe"})", "Recipe"},
    };
    Rig rig;
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { Build(rig, mistake.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake.second)));
}

} // namespace
