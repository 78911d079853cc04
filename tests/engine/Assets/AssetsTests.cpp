/*
 * Tests how typed records are read from JSON files in a folder, from files that arrive later and
 * from a single pack. Crate is the sample record: its Describe serves writing, reading and
 * checking alike, and its contents may hold further crates. Pack builds the binary form the pack
 * tests need. The tests make their own folders and Assets, so nothing cached passes from one to
 * the next.
 */
#include "engine/Assets/Assets.h"
#include "engine/Core/Color.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

enum class Size
{
    Small = 1,
    Large = 2
};

// Has to stand in the enum's own namespace, where templates from headers included earlier find it
// through its argument.
constexpr auto EnumNames(Size)
{
    return std::to_array<EnumName<Size>>({{Size::Small, "small"}, {Size::Large, "large"}});
}

struct Crate
{
    int count = 1;
    Vec3 scale{1};
    Color color;
    std::map<Size, float> weights;
    std::optional<std::string> label;
    // Holding its own type lets the tests nest crates and make one contain itself.
    std::vector<Asset<Crate>> contents;

    void Describe(Fields& fields)
    {
        fields("count", count)("scale", scale)("color", color)("weights", weights)("label", label);
        fields("contents", contents);
        // Comes after the field has been read, so it judges the value from the file and not the
        // default.
        fields.Require("count", count > 0, "must be positive");
    }
};

/// The files one after another behind their index, as the page's build packs them.
std::string Pack(const std::vector<std::pair<std::string, std::string>>& files, std::string index = "")
{
    // A test may hand in an index of its own, even a broken one. Otherwise it lists path and size
    // in file order; no offsets are stored, so the contents must follow in the same order.
    if (index.empty())
    {
        Json::Array entries;
        for (const auto& [path, bytes] : files)
            entries.push_back(Json(Json::Array{Json(path), Json(static_cast<std::int64_t>(bytes.size()))}));
        index = Json(std::move(entries)).Dump();
    }
    std::string pack;
    // The index length comes first in four bytes, lowest byte first: 300 gives 2c 01 00 00.
    for (int byte = 0; byte < 4; ++byte)
        pack += static_cast<char>(index.size() >> (8 * byte) & 0xff);
    pack += index;
    for (const auto& file : files)
        pack += file.second;
    return pack;
}

} // namespace

TEST(Assets, ARecordReadsBackAsItWasWritten)
{
    // Values that are easily damaged in text: a fraction with no exact binary form, a tiny number,
    // 2 to the power of 24, and a label with Cyrillic letters, quotes and a line break.
    const Crate crate{7, {0.1f, 1e-7f, 16777216}, {1, 0, 0, 0}, {{Size::Large, 0.2f}}, "Ящик \"1\"\n"};

    const std::string text = ToJson(crate).Dump();
    const Crate read = FromJson<Crate>(Json::Parse(text), {});

    // The float must be written as 0.1, not with the digits of its nearest binary value.
    EXPECT_THAT(text, testing::StartsWith(R"({"count":7,"scale":[0.1,)"));
    EXPECT_EQ(std::tie(read.scale, read.color, read.weights, read.label),
              std::tie(crate.scale, crate.color, crate.weights, crate.label));
}

TEST(Assets, AMistakeNamesItsFileAndField)
{
    // Each message gives the file, then the path to the field, with indices and map keys.
    // 3000000000 is whole but exceeds a 32-bit int, and the 100000 brackets must be refused before
    // recursion can exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"cuont": 1})", "Crate: cuont: unknown key"},
        {R"({"count": 1.5})", "Crate: count: expected a whole number"},
        {R"({"count": 3000000000})", "Crate: count: is out of range"},
        {R"({"count": 0})", "Crate: count: must be positive"},
        {R"({"scale": [1, "2", 3]})", "Crate: scale[1]: expected a number"},
        {R"({"weights": {"huge": 1}})", "Crate: weights.huge: expected one of: small large"},
        {R"({"contents": [{"color": "red"}]})", "Crate: contents[0].color: expected a colour"},
        {R"({"contents": ["Nowhere"]})", "Crate: contents[0]: there is no asset \"Nowhere\""},
        {R"({"contents": ["Crate"]})", "Crate: contains itself"},
        {R"({"count": )", "Crate: parse error at line 1"},
        {std::string(100000, '['), "Crate: nested too deeply"},
    };
    for (const auto& mistake : cases)
    {
        const Testing::TemporaryFolder folder;
        folder.Write("Crate.json", mistake.first);
        // Only the start is compared, since a message may go on with details such as the place of
        // a parse error.
        EXPECT_THAT([&] { Assets(folder.Path()).Load<Crate>("Crate"); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(mistake.second)));
    }
}

TEST(Assets, EqualRecordsAreOneAssetAndTakeTheThemesConstants)
{
    const Testing::TemporaryFolder folder;
    folder.Write("Theme.json", R"({"constants": {"dozen": 12}})");
    // The constant must be put in before records are compared, or "$dozen" and 12 would count as
    // different.
    folder.Write("Crate.json", R"({"contents": [{"count": "$dozen"}, {"count": 12}, {"count": 2}]})");
    Assets assets(folder.Path());

    const auto& contents = assets.Load<Crate>("Crate")->contents;

    // Compares the assets and not their fields, as Crate has no equality of its own: both entries
    // must share one record.
    EXPECT_EQ(contents[0], contents[1]);
    EXPECT_EQ(contents[2]->count, 2);
}

TEST(Assets, NoPathLeadsOutOfTheFolder)
{
    const Testing::TemporaryFolder folder;
    folder.Write("Secret.json", "{}");
    folder.Write("assets/Inner/Crate.json", "{}");
    // The root is the inner folder, so Secret.json exists but lies outside it.
    Assets assets(folder.Path() / "assets");

    EXPECT_TRUE(assets.Find<Crate>("Inner/Crate"));
    // A plain climb, a climb hidden behind a real folder, and an absolute path, which would
    // replace the root when joined to it.
    for (const std::string& path :
         {std::string("../Secret"), std::string("Inner/../../Secret"), (folder.Path() / "Secret").string()})
        EXPECT_FALSE(assets.Find<Crate>(path)) << path;
    EXPECT_TRUE(assets.LoadAll<Crate>("..").empty());

    // Writing a file inside makes Folder.json a folder, which must not pass for a file despite its
    // name.
    folder.Write("assets/Folder.json/Inside.json", "{}");
    EXPECT_FALSE(assets.Find<Crate>("Folder"));
    EXPECT_THAT([&] { assets.ReadFile("Folder", ".json"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Folder.json: there is no such file")));
}

TEST(Assets, AFileOnItsWayIsThereButCannotBeReadBeforeItComes)
{
    const Testing::TemporaryFolder folder;
    // The second argument names files that are expected but not there yet.
    Assets assets(folder.Path(), {"Late.json"});
    EXPECT_TRUE(assets.IsArriving("Late", ".json"));
    EXPECT_TRUE(assets.Exists<Crate>("Late"));
    // Find throws here instead of returning nothing, so a late file is not mistaken for a missing
    // one.
    EXPECT_THAT([&] { assets.Find<Crate>("Late"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Late.json: has not come yet")));
    EXPECT_FALSE(assets.IsArriving("Other", ".json"));

    // The file's appearance is enough: the same Assets object notices it without being told.
    folder.Write("Late.json", R"({"count": 3})");
    EXPECT_FALSE(assets.IsArriving("Late", ".json"));
    EXPECT_EQ(assets.Load<Crate>("Late")->count, 3);
}

TEST(Assets, APackHoldsTheFilesAndTheFolderOnlyThoseThatArriveLater)
{
    const Testing::TemporaryFolder folder;
    // Lies in the folder but is neither packed nor expected, so it must stay unseen.
    folder.Write("Stray.json", R"({"count": 9})");
    Assets assets(folder.Path(), {"Boxes/Late.json"},
                  AssetPack(Pack({{"Boxes/Big.json", R"({"count": 2, "contents": ["Boxes/Deep/Small"]})"},
                                  {"Boxes/Deep/Small.json", R"({"count": 1})"},
                                  {"Boxes/Note.txt", "not a crate"},
                                  {"Boxes.json", "{}"}})));

    EXPECT_EQ(assets.Load<Crate>("Boxes/Big")->contents[0]->count, 1);
    // Without the third argument only direct children are listed. Boxes.json shares the prefix but
    // is not inside the folder, and Late is left out until it has come.
    EXPECT_EQ(assets.List("Boxes", ".json"), (std::vector<std::string>{"Boxes/Big"}));
    EXPECT_EQ(assets.List("Boxes", ".json", true), (std::vector<std::string>{"Boxes/Big", "Boxes/Deep/Small"}));
    EXPECT_EQ(assets.ReadFile("Boxes/Note", ".txt"), "not a crate");
    EXPECT_FALSE(assets.Find<Crate>("Stray"));
    // Boxes/Deep exists only as part of a path, so it is no asset.
    EXPECT_FALSE(assets.Find<Crate>("Boxes/Deep"));

    EXPECT_THAT([&] { assets.Find<Crate>("Boxes/Late"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("has not come yet")));
    folder.Write("Boxes/Late.json", R"({"count": 3})");
    EXPECT_EQ(assets.Load<Crate>("Boxes/Late")->count, 3);
    // Once it has come, the late file is listed together with the packed ones.
    EXPECT_EQ(assets.List("Boxes", ".json"), (std::vector<std::string>{"Boxes/Big", "Boxes/Late"}));
}

TEST(Assets, ABrokenPackIsToldAsOne)
{
    const std::string whole = Pack({{"A.json", "{}"}});
    // In order: fewer than the four length bytes, an index that ends early (4 bytes of length and
    // 6 of its 14), an index that is not valid JSON, one that is an object, a negative size, and
    // contents one byte short.
    for (const auto& [bytes, message] : std::vector<std::pair<std::string, std::string>>{
             {"ab", "before its index"},
             {whole.substr(0, 10), "in its index"},
             {Pack({}, "[[\"A.json\""), "index"},
             {Pack({}, R"({"A.json": 2})"), "no list"},
             {Pack({}, R"([["A.json", -2]])"), "where a path and a size belong"},
             {whole.substr(0, whole.size() - 1), "cut short in A.json"}})
        EXPECT_THAT([&] { AssetPack{bytes}; }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
            << message;
}

} // namespace Engine
