/*
 * Runs the cloud service against a local HTTPS server and checks which values and documents reach
 * the game, and what is logged when they don't. A test first publishes its documents, which enters
 * their addresses in the table of values, and then calls Load, which serves that table and steps
 * frames until the service is ready. A document that fails gives way to the default shipped as an
 * asset.
 */
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "tests/framework/OnlineRig.h"

namespace Korvane
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Reply = Testing::HttpsServer::Reply;
using Manner = Testing::HttpsServer::Manner;

struct Course : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Course";

    void Describe(Engine::Fields& fields)
    {
        fields("length", length)("names", names);
        // A document that leaves the length out keeps the 0 below and is refused here, which is
        // how "{}" comes to count as an error.
        fields.Require("length", length > 0, "must be positive");
    }

    int length = 0;
    std::vector<std::string> names;
};

class Cloud : public OnlineRig
{
protected:
    // The length of 8 marks the default: a test that reads 8 knows that no downloaded document was
    // used.
    Cloud() { rig.AddAsset("Course.json", R"({"length": 8, "names": ["shipped"]})"); }

    // The values are written out here, so whatever is published later does not reach the service.
    void Load()
    {
        server.Serve("/values", {values.Dump()});
        cloud.Init();
        ASSERT_TRUE(Testing::StepUntil([&] { rig.Frames(); }, [&] { return cloud.Inited(); }));
    }

    void Publish(const std::string& key, Reply reply) { values[key] = server.Serve("/" + key, std::move(reply)); }
    Course CourseUnder(const std::string& key)
    {
        return cloud.Get(key, DefaultConfiguration<Course>(rig.Get<Engine::Assets>()));
    }

    ICloudService& cloud = rig.Get<ICloudService>();
    Engine::Json values = Engine::Json::Object{{"CLOUD_ENABLED", true}, {"COUNT", 3}};
};

TEST_F(Cloud, ADocumentReplacesItsDefaultWholeWithAByteOrderMarkOrWithout)
{
    Publish("PLAIN", {R"({"length": 2, "fromALaterVersion": 1})"});
    Publish("MARKED", {"\xEF\xBB\xBF{\"length\": 3}"});
    values["PROSE"] = "see " + server.Url("/prose");
    Load();

    EXPECT_EQ(CourseUnder("PLAIN").length, 2);
    // The names are empty and not "shipped": fields missing from the download are not filled in
    // from the default.
    EXPECT_THAT(CourseUnder("PLAIN").names, ElementsAre());
    EXPECT_EQ(CourseUnder("MARKED").length, 3);
    // The value only contains an address after other text, so it is not taken for a document to
    // download.
    EXPECT_EQ(CourseUnder("PROSE").length, 8);
    EXPECT_EQ(cloud.Get("COUNT", 0), 3);
    // The type of the fallback decides the form in which the number 3 comes back.
    EXPECT_EQ(cloud.Get("COUNT", "none"), "3");
    EXPECT_THAT(LastJsonEvent(), HasSubstr(R"(Initialization Cloud: {"Success":null,"Initialization Time":)"));
}

TEST_F(Cloud, WithTheSwitchOffNothingIsDownloadedOrRead)
{
    values["CLOUD_ENABLED"] = false;
    Publish("PLAIN", {R"({"length": 2})"});
    Load();

    // The single request is the one for the table of values, which holds the switch itself.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(cloud.Get("COUNT", 0), 0);
}

TEST_F(Cloud, EachBadDocumentIsOneErrorAndItsDefaultAndTheRestStillLoad)
{
    // The body of CUT would be valid if it arrived whole, so only the broken transfer can be the
    // cause of its error.
    const std::tuple<std::string, Reply, std::string> cases[] = {
        {"MISSING", {.status = 404}, "HTTP 404"},
        {"CUT", {.body = R"({"length": 2})", .manner = Manner::CutShort}, "Error while downloading"},
        {"ENDLESS", {.manner = Manner::Endless}, "longer than"},
        {"SHORT", {"{"}, "parse error"},
        {"DEEP", {std::string(100'000, '[')}, "nested too deeply"},
        {"NULL", {"null"}, "expected an object"},
        {"EMPTY", {"{}"}, "length"},
        {"MISTYPED", {R"({"length": 2, "names": [1]})"}, "names"},
    };
    for (const auto& [key, reply, complaint] : cases)
        Publish(key, reply);
    Publish("SOUND", {R"({"length": 2})"});
    Load();

    std::vector<testing::Matcher<std::string>> errors;
    for (const auto& [key, reply, complaint] : cases)
    {
        EXPECT_EQ(CourseUnder(key).length, 8) << key;
        errors.push_back(AllOf(HasSubstr(key), HasSubstr(complaint)));
    }
    // Exactly one error per row, in the order of the table, and none for the sound document.
    EXPECT_THAT(rig.TakeErrors(), testing::ElementsAreArray(errors));
    EXPECT_EQ(CourseUnder("SOUND").length, 2);
}

TEST_F(Cloud, AFailedFetchIsReportedWithAnEvenTime)
{
    server.Serve("/values", {.status = 503});
    cloud.Init();
    // One frame supplies the whole 2.5 seconds and later frames add nothing, so the reported time
    // does not depend on how fast the server answers. It comes out as 2, where rounding halves up
    // would give 3.
    rig.App().Frame(2.5);
    rig.frameSeconds = 0;
    ASSERT_TRUE(Testing::StepUntil([&] { rig.Frames(); }, [&] { return cloud.Inited(); }));

    EXPECT_EQ(LastJsonEvent(), R"(Initialization Cloud: {"Failed":{"InternalError":null},"Initialization Time":2})");
}

TEST_F(Cloud, TheLogShowsNoQueryAndNoApplicationKey)
{
    // The body breaks off inside its last string, so it cannot be parsed and ends up in an error.
    // Hiding the keys must therefore work on the raw text, while harmless fields such as "shown"
    // stay readable.
    values["ADS"] =
        server.Serve(
            "/ads",
            {R"({"appKey" : "SECRET", "policyUrl": "https://a/b?SECRET", "shown": 1, "testAdsAppKey":"SECRET)"}) +
        "?token=SECRET";
    values["LOST"] = server.Url("/lost?token=SECRET");
    Load();
    CourseUnder("ADS");

    EXPECT_EQ(rig.TakeErrors().size(), 2u);
    EXPECT_THAT(WholeLog(), AllOf(Not(HasSubstr("SECRET")), HasSubstr("/ads?***"), HasSubstr(R"("shown": 1)")));
}

} // namespace
} // namespace Korvane
