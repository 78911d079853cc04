#include "engine/Animation/Animator.h"
#include "engine/Canvas/Graphics/ModelView.h"
#include "engine/Canvas/Rect.h"
#include "engine/Core/Math.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Object.h"
#include "framework/Skins/Commands/WearingCommands.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "tests/shots/Studio.h"

using namespace Engine;
using namespace Korvane;
using namespace Testing;

namespace
{

constexpr glm::ivec2 SheetSize{2000, 1300};
constexpr glm::ivec2 CellSize{228, 305};
/// Across and down: a page holds this many skins, and a sheet takes as many pages as its skins need.
constexpr glm::ivec2 Cells = SheetSize / CellSize;

using Skins = std::vector<Skin*>;
using enum SkinSlot;

struct Pose
{
    const char* name;
    const char* clip;
    /// Degrees that a character turns from facing the camera; one that shows its back turns the other way.
    float yaw;
};

constexpr Pose Poses[] = {{"standing", "Idle", 20}, {"jumping", "Jump", 50}};

/// Picks the skins of a sheet from the catalogue.
using Pick = std::function<Skins(const ISkinsRegistry&)>;

Pick SlotsOf(std::initializer_list<SkinSlot> slots)
{
    return [slots](const ISkinsRegistry& registry)
    {
        Skins skins;
        for (const SkinSlot slot : slots)
            for (Skin* skin : registry.TypeSkinMap().Get(slot))
                skins.push_back(skin);
        return skins;
    };
}

Object& SpawnCell(Studio& studio, Skin& skin, const Pose& pose)
{
    const bool glider = skin.Slot == GliderSkin;
    Object& cell = studio.Spawn(
        glider
            ? R"({"ModelView": {"framing": {"center": [0, 1.8, 0], "radius": 1.8}}, "children": [
                {"name": "Model", "template": "Skins/Dressed Model", "children": [{"name": "Glider", "MeshRenderer": {}}]}]})"
            : R"({"ModelView": {"framing": {"center": [0, 1.05, 0], "radius": 0.82}}, "children": [{"name": "Model", "template": "Skins/Dressed Model"}]})");
    Object& model = *cell.Find("Model");
    model.SetLocalRotation(Yaw(skin.Slot == BackpackSkin || glider ? 180 - pose.yaw : pose.yaw));
    model.Require<Animator>().Play(pose.clip);
    studio.Send(ApplyDefaultSkinsCommand{model.Get<ISkinApplicator>()});
    studio.Send(ApplySkinCommand{&skin, model.Get<ISkinApplicator>()});
    if (Object* wing = model.Find("Glider"))
        wing->Require<MeshRenderer>().mesh = skin.Mesh;
    return cell;
}

/// The `page`th page of the skins that `pick` takes, each on a character of its own, in rows on a backdrop that
/// hides the game. Returns how many skins follow it.
std::size_t ShootPage(std::string_view detail, const Pick& pick, std::size_t page, const Pose& pose)
{
    constexpr std::size_t PerPage = Cells.x * Cells.y;
    Studio studio(SheetSize);
    studio.Start();
    Object& sheet =
        studio.Spawn(fmt::format(R"({{"Canvas": {{"mode": "overlay", "sortOrder": 9000}}, "children": [{{"name": "Grid",
        "Rect": {{"bleed": true}}, "Image": {{"box": {{}}, "color": "#8fd0ff"}},
        "Layout": {{"kind": "grid", "cell": [{}, {}], "columns": {}}}}}]}})",
                                 CellSize.x, CellSize.y, Cells.x));
    const Skins skins = pick(studio.Get<ISkinsRegistry>());
    const std::size_t first = page * PerPage;
    const std::size_t end = std::min(first + PerPage, skins.size());
    std::vector<Object*> cells;
    for (std::size_t index = first; index < end; ++index)
    {
        cells.push_back(&SpawnCell(studio, *skins[index], pose));
        cells.back()->SetParent(sheet.Find("Grid"));
    }
    studio.Run(0.25f);
    for (Object* cell : cells)
    {
        const Area bounds = cell->Require<ModelView>().GetRect().ScreenBounds();
        EXPECT_TRUE(bounds.Intersection({Vec2(0), Vec2(SheetSize)}) == bounds)
            << detail << ": a cell lies off the page at " << bounds.min.x << ", " << bounds.min.y;
    }
    studio.Shoot(detail);
    return skins.size() - end;
}

/// Each sheet takes as many pages as its skins fill, numbered on from one sheet to the next. Returns how many.
int ShootSheets(std::initializer_list<Pick> sheets, const Pose& pose)
{
    int number = 0;
    for (const Pick& pick : sheets)
        for (std::size_t page = 0, left = 1; left > 0; ++page)
            left = ShootPage(fmt::format("{}-{}", pose.name, ++number), pick, page, pose);
    return number;
}

TEST(SkinSheets, All)
{
    for (const Pose& pose : Poses)
        ShootSheets({SlotsOf({BodySkin, HatSkin, OuterwearSkin}),
                     SlotsOf({FaceSkin, GlassesSkin, MustacheSkin, PantsSkin}), SlotsOf({BackpackSkin, GliderSkin})},
                    pose);
}

/// A skin more than a page holds goes on a page of its own.
TEST(SkinSheets, GrowPages)
{
    constexpr std::size_t OneMore = Cells.x * Cells.y + 1;
    const Pick all = SlotsOf({BodySkin, HatSkin, OuterwearSkin, FaceSkin, GlassesSkin, MustacheSkin, PantsSkin});
    const Pick oneMore = [&](const ISkinsRegistry& registry)
    {
        Skins skins = all(registry);
        EXPECT_GE(skins.size(), OneMore);
        skins.resize(std::min(skins.size(), OneMore));
        return skins;
    };
    EXPECT_EQ(ShootSheets({oneMore}, Poses[0]), 2);
}

} // namespace
