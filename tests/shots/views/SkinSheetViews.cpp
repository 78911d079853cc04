#include "engine/Animation/Animator.h"
#include "engine/Render/MeshRenderer.h"
#include "framework/Skins/Commands/WearingCommands.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "tests/shots/Studio.h"

using namespace Engine;
using namespace Korvane;
using namespace Testing;

namespace
{

/// Every skin of the slots on a character of its own, in rows on a backdrop that hides the game.
void ShootSheet(std::string_view detail, std::initializer_list<SkinSlot> slots, const char* clip, float yaw)
{
    Studio studio({2000, 1300});
    studio.Start();
    Object& sheet = studio.Spawn(R"({"Canvas": {"mode": "overlay", "sortOrder": 9000}, "children": [{"name": "Grid",
        "Rect": {"bleed": true}, "Image": {"box": {}, "color": "#8fd0ff"}, "Layout": {"kind": "grid", "cell": [228, 305], "columns": 8}}]})");
    for (const SkinSlot slot : slots)
        for (Skin* skin : studio.Get<ISkinsRegistry>().TypeSkinMap().Get(slot))
        {
            Object& cell = studio.Spawn(
                slot == SkinSlot::GliderSkin
                    ? R"({"ModelView": {"framing": {"center": [0, 1.8, 0], "radius": 1.8}}, "children": [
                {"name": "Model", "template": "Skins/Dressed Model", "children": [{"name": "Glider", "MeshRenderer": {}}]}]})"
                    : R"({"ModelView": {"framing": {"center": [0, 1.05, 0], "radius": 0.82}}, "children": [{"name": "Model", "template": "Skins/Dressed Model"}]})");
            cell.SetParent(sheet.Find("Grid"));
            Object& model = *cell.Find("Model");
            model.SetLocalRotation(Yaw(yaw));
            model.Require<Animator>().Play(clip);
            studio.Send(ApplyDefaultSkinsCommand{model.Get<ISkinApplicator>()});
            studio.Send(ApplySkinCommand{skin, model.Get<ISkinApplicator>()});
            if (Object* glider = model.Find("Glider"))
                glider->Require<MeshRenderer>().mesh = skin->Mesh;
        }
    studio.Run(0.25f);
    studio.Shoot(detail);
}

using enum SkinSlot;

void ShootAll(const std::string& pose, const char* clip, float yaw)
{
    ShootSheet(pose + "-1", {BodySkin, HatSkin, OuterwearSkin}, clip, yaw);
    ShootSheet(pose + "-2", {FaceSkin, GlassesSkin, MustacheSkin, PantsSkin}, clip, yaw);
    ShootSheet(pose + "-3", {BackpackSkin, GliderSkin}, clip, 180 - yaw);
}

TEST(SkinSheets, All)
{
    ShootAll("standing", "Idle", 20);
    ShootAll("jumping", "Jump", 50);
}

} // namespace
