/*
 * Takes pictures of what the renderer makes of scenes written as JSON, without calling Start on
 * the studio. Most tests build a Studio, spawn a scene that brings its own camera, and call Shoot,
 * with a name where one test takes several pictures. The character test goes another way: it draws
 * models one at a time into a RenderTarget, copies each result into a shared sheet and saves that.
 * No test here asserts a value; the pictures are the result.
 */
#include "engine/Assets/Assets.h"
#include "engine/Core/Math.h"
#include "engine/Render/Gpu/RenderTarget.h"
#include "engine/Render/Meshes/Mesh.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Spawner.h"
#include "tests/shots/Studio.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

namespace
{

// Two tests spawn this scene, so a change here alters the pictures of both. Heights follow from
// the box centres: the ground is 0.7 tall and centred at -0.35, so its top lies at 0, and the
// decal at 0.02 rests just above it instead of in the same plane. The platform at z 10 tops out at
// 0.5; the particle effect sits at 1.6 and its ring is lowered by 1, to 0.6, again just clear of
// the surface.
constexpr std::string_view Course = R"({"children": [
  {"name": "Eye", "position": [0, 3.6, -5.6], "rotation": [17, 0, 0], "Camera": {}},
  {"template": "Player/Character Model"},
  {"position": [0, 0.02, 0], "Decal": {}},
  {"MeshRenderer": {"mesh": {"parts": [
    {"shape": "Box", "size": [8, 0.7, 12], "round": 0.35, "position": [0, -0.35, 0], "color": "#6fd843", "pattern": "Checks", "patternSize": 3},
    {"shape": "Box", "size": [7.6, 1.6, 11.6], "round": 0.5, "position": [0, -1.2, 0], "color": "#fff6e5"},
    {"mesh": "Scenery/Tree", "position": [-3, 0, 4.4]},
    {"shape": "Box", "size": [4, 1, 4], "round": 0.3, "position": [-1, 0, 10], "color": "#a875ff", "pattern": "Dots"},
    {"shape": "Box", "size": [4, 1, 4], "round": 0.3, "position": [3.4, 0.4, 16], "color": "#ff7fc0", "pattern": "Stripes"},
    {"shape": "Box", "size": [10, 1.4, 10], "round": 0.4, "position": [0, 0, 38], "color": "#ffc82e", "pattern": "Checks"},
    {"shape": "Capsule", "size": [0.7, 7, 0.7], "position": [0, 1.3, 36], "rotation": [0, 20, 90], "color": "#f5333f", "pattern": "Stripes", "patternSize": 1.2, "patternColor": "#2b2152c0", "gloss": 0.6},
    {"position": [0, 0.6, 41], "rotation": [-90, 0, 0], "gloss": 0.5, "parts": [
      {"shape": "Torus", "size": [10, 0.8, 10], "arc": 180, "color": "#ff7fc0"},
      {"shape": "Torus", "size": [8.6, 0.8, 8.6], "arc": 180, "color": "#ffd83f"},
      {"shape": "Torus", "size": [7.2, 0.8, 7.2], "arc": 180, "color": "#4db8ff"}]},
    {"shape": "Lathe", "points": [[0, -0.5], [0.45, 0.1], [0.28, 0.35], [0, 0.35]], "sides": 6, "position": [-1, 1.6, 10], "color": "#35e0f5", "gloss": 1}]}}},
  {"position": [-3, 0.2, 18], "MeshRenderer": {"material": {"scroll": 1}, "mesh":
    {"shape": "Cylinder", "size": [4.4, 0.9, 4.4], "round": 0.3, "color": "#ff9a3c", "pattern": "Rings", "patternSize": 1}}},
  {"position": [0, 0.2, 26], "MeshRenderer": {"material": {"pattern": "Arrows", "scroll": 1}, "mesh":
    {"shape": "Box", "size": [4, 0.8, 10], "color": "#3aa8ff"}}},
  {"position": [2.2, 0.9, 1], "rotation": [0, 25, 0], "repeat": {"count": 3, "position": [0, 0, 2]}, "MeshRenderer": {"mesh":
    {"color": "#ffc21f", "gloss": 0.8, "glow": 0.3, "parts": [
      {"shape": "Cylinder", "size": [0.8, 0.1, 0.8], "rotation": [90, 0, 0]},
      {"shape": "Torus", "size": [0.9, 0.16, 0.9], "rotation": [90, 0, 0]},
      {"shape": "Star", "size": [0.52, 0.52, 0.2], "round": 0.04, "bevel": 0.03, "color": "#fff08a"}]}}},
  {"position": [-1, 1.6, 10], "ParticleSystem": {"effect": {"emitters": [
    {"shape": "Confetti", "burst": 50, "angle": [0, 45], "speed": [4, 9], "gravity": 6, "drag": 2, "spin": 400, "life": 2, "size": 0.25, "colors": ["#ff6fae", "#ffd83f", "#7be04a"]},
    {"shape": "Star", "burst": 6, "speed": 4, "drag": 2, "spin": 90, "size": 0.5, "colors": ["#ffd83f"]},
    {"shape": "Sparkle", "rate": 16, "radius": 0.8, "size": 0.6, "sizeOverLife": [0, 1, 0]},
    {"shape": "Ring", "burst": 1, "flat": true, "position": [0, -1, 0], "size": 5, "sizeOverLife": [0, 1]}]}}},
  {"position": [-34, -5, 55], "MeshRenderer": {"mesh": "Scenery/Island"}},
  {"position": [62, 4, 105], "scale": 1.5, "MeshRenderer": {"mesh": "Scenery/Island"}},
  {"position": [24, 3, 44], "MeshRenderer": {"mesh": "Scenery/Balloon"}},
  {"position": [-28, 14, 95], "MeshRenderer": {"mesh": "Scenery/Balloon"}},
  {"position": [-26, -14, 26], "repeat": {"count": 3, "position": [-22, 12, 42]}, "scale": 1.4, "MeshRenderer": {"mesh": "Scenery/Cloud", "castsShadow": false}},
  {"position": [26, -12, 34], "repeat": {"count": 3, "position": [4, 16, 55]}, "scale": 1.5, "MeshRenderer": {"mesh": "Scenery/Cloud", "castsShadow": false}}
]})";

TEST(Render, Course)
{
    Studio studio;
    // The camera must keep the name Eye in the scene, as the result of Find is dereferenced at
    // once.
    Object& eye = *studio.Spawn(Course).Find("Eye");
    // Gives the particles and the scrolling materials time to move; the confetti has a life of 2,
    // so it is still in the air after 0.5.
    studio.Run(0.5f);
    studio.Shoot();
    // The yaw aims the camera back at the character, who stands at the origin: from x 1.1 and z
    // 2.6 the way there is 180 degrees plus atan(1.1 / 2.6), about 23, which makes 203.
    eye.SetPose({1.1f, 1.5f, 2.6f}, FromEuler({12, 203, 0}));
    studio.Shoot("face");
    eye.SetPose({16, 18, -6}, FromEuler({38, -40, 0}));
    studio.Shoot("above");
}

// Neither the character nor the canopy is given a position, so both sit at the origin and the
// picture shows how the two fit together.
TEST(Render, Glider)
{
    Studio studio;
    studio.Spawn(R"({"children": [
      {"position": [0, 2.4, -5.5], "rotation": [10, 0, 0], "Camera": {}},
      {"template": "Player/Character Model"},
      {"MeshRenderer": {"mesh": "Skins/Meshes/Glider/Canopy"}}]})");
    studio.Shoot();
}

// The same scene and camera on a tall, narrow picture, to show how much of the course still fits
// across it.
TEST(Render, CourseUpright)
{
    Studio studio({540, 1170});
    studio.Spawn(Course);
    studio.Shoot();
}

// The last two spheres share a centre: a small opaque one, and one whose colour ends in an alpha
// of 70, so that the blending shows where they overlap.
TEST(Render, Shapes)
{
    Studio studio;
    studio.Spawn(R"({"children": [
      {"position": [0, 6.5, -8], "rotation": [38, 0, 0], "Camera": {"fieldOfView": 45}},
      {"position": [0, -1.3, 0], "MeshRenderer": {"mesh": {"shape": "Box", "size": [13, 1, 8], "color": "#b48cff", "pattern": "Dots"}}},
      {"MeshRenderer": {"mesh": {"color": "#ff7fc0", "gloss": 0.6, "scale": 1.4, "parts": [
        {"shape": "Box", "position": [-3.4, 0, 1.6], "pattern": "Bands", "patternSize": 0.4},
        {"shape": "Sphere", "position": [-1.7, 0, 1.6], "color": "#4db8ff", "lowColor": "#7140dc"},
        {"shape": "Capsule", "size": [0.8, 1.4, 0.8], "taper": 0.6, "position": [0, 0.2, 1.6], "color": "#7be04a"},
        {"shape": "Cylinder", "arc": 280, "rotation": [0, 20, 0], "position": [1.7, 0, 1.6], "color": "#ffd83f"},
        {"shape": "Cone", "round": 0.15, "position": [3.4, 0, 1.6], "color": "#ff9a3c", "pattern": "Bands", "patternSize": 0.4},
        {"shape": "Torus", "size": [1.2, 0.4, 1.2], "position": [-3.4, 0, 0]},
        {"shape": "Extrusion", "points": [[0, -0.5], [0.7, 0.2], [0.35, 0.65], [0, 0.3], [-0.35, 0.65], [-0.7, 0.2]], "size": 0.3, "round": 0.25, "bevel": 0.08, "position": [-1.7, 0, 0]},
        {"shape": "Star", "size": [1.3, 1.3, 0.35], "round": 0.1, "bevel": 0.1, "color": "#ffd83f"},
        {"shape": "Tube", "path": [[1.2, -0.3, 0], [1.5, 0.4, 0], [1.9, 0, -0.3], [2.2, 0.5, 0]], "radius": 0.18, "taper": 0.4, "color": "#22ccc4"},
        {"shape": "Sphere", "size": 0.5, "position": [3.4, 0, 0]},
        {"shape": "Sphere", "position": [3.4, 0, 0], "color": "#cdeeff70"}]}}}]})");
    // Lays out one decal for each value of the enum, so a new shape joins the row by itself. Value
    // 0 lands at x -4.5 and value 1 at -3.2. The floor is 1 tall and centred at -1.3, so its top
    // is at -0.8 and the decals lie 0.02 above it. The doubled braces are how fmt writes a single
    // one.
    for (const auto& [shape, name] : EnumNames(SplatShape()))
        studio.Spawn(fmt::format(R"({{"Decal": {{"shape": "{}", "color": "#ffffff"}}}})", name),
                     {.position = Vec3(1.3f * static_cast<float>(shape) - 4.5f, -0.78f, -2.8f)});
    DebugDraw& debug = studio.Get<Renderer>().debug;
    debug.Sphere({-5, 0, -1.5f}, 0.2f, {1, 1, 0});
    debug.Line({-5, 0, -1.5f}, {5, 0, -1.5f}, {1, 1, 0});
    studio.Shoot();
}

TEST(Render, Character)
{
    constexpr int Cell = 400;
    Studio studio;
    Renderer& renderer = studio.Get<Renderer>();
    Object& character = studio.Get<Spawner>().Spawn("Player/Character Model");
    // One target serves every draw below, so each picture has to be pasted before the next model
    // is drawn.
    RenderTarget target({Cell, Cell});
    // Four turns, one pose and three skins fill the eight cells exactly; a ninth picture would
    // need another row.
    Picture sheet(4 * Cell, 2 * Cell);
    int cell = 0;
    const auto paste = [&]
    {
        const Picture picture = renderer.Capture(target);
        // Copies row by row because a row of the sheet is four cells wide. Cells fill from left to
        // right, then down: cell 5 goes to column 1 of row 1, so its corner is at x 400, y 400.
        for (int y = 0; y < Cell; ++y)
            std::copy_n(&picture.At(0, y), Cell, &sheet.At(cell % 4 * Cell, cell / 4 * Cell + y));
        ++cell;
    };

    for (const float yaw : {180.0f, 220.0f, 270.0f, 0.0f})
    {
        renderer.DrawModel(character, {.yaw = yaw}, target);
        paste();
    }
    // The pose comes after the four turns, which show the model as it was spawned. Only the first
    // entry spells out std::pair: it fixes the element type that the bare braces after it are
    // converted to. Each bone name must exist in the model, as Find's result is used unchecked.
    for (const auto& [bone, pitch] :
         {std::pair{"ArmL", -50}, {"ForearmL", -70}, {"ArmR", 50}, {"LegR", -55}, {"ShinR", 60}, {"LegL", 35}})
        character.Find(bone)->SetLocalRotation(FromEuler({pitch, 0, 0}));
    renderer.DrawModel(character, {.yaw = 240}, target);
    paste();
    for (const char* skin : {"Hat/Cap", "Outerwear/Hoodie", "Glider/Canopy"})
    {
        // These are drawn straight from the mesh, with no object in the scene. The path is the
        // folder plus the entry, such as Skins/Meshes/Hat/Cap.
        const Asset<Mesh> mesh = studio.Get<Assets>().Load<Mesh>(std::string("Skins/Meshes/") + skin);
        renderer.DrawModel(*mesh, {.yaw = 205, .pitch = 22}, target);
        paste();
    }
    SaveShot(sheet);
}

} // namespace
