/*
 * Checks that analytics events stay in a file until a server has taken them, through outages,
 * restarts, a size limit and a full disk. The fixture joins real file storage and a real web
 * client to a local HTTPS server, while the calendar and clock are the test's own. RunUntil moves
 * all of it on step by step, and Posted gathers what arrived for comparison with what was stored.
 */
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Device/Desktop/CurlWebClient.h"
#include "engine/Device/Desktop/FileStorage.h"
#include "services/Analytics/JsonAnalyticsClient.h"
#include "services/BuildSettings.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/TestCalendar.h"

#include <gmock/gmock.h>

namespace Services
{
namespace
{

using Engine::Json;

class AnalyticsOutbox : public testing::Test
{
protected:
    template <class Client>
    bool RunUntil(Client& client, const std::function<bool()>& isDone)
    {
        // Each step adds one to the clock before polling and ticking, so delays measured by it
        // pass without real waiting.
        return Testing::StepUntil([&] { time.realNow += 1, web.Poll(), client.Tick(); }, isDone);
    }

    std::string Posted() const
    {
        std::string lines;
        // Requests to other paths, such as the failing "/down", are left out.
        for (const auto& request : server.Requests())
            lines += request.target == "/up" ? request.body : "";
        return lines;
    }

    Testing::HttpsServer server;
    Testing::TemporaryFolder folder;
    bool isDiskFull = false;
    Engine::FileStorage storage{folder.Path(), [this] { return isDiskFull; }};
    Engine::CurlWebClient web{server.CertificateFile()};
    Testing::TestCalendar calendar;
    Engine::Time time;
    int warnings = 0;
    Engine::Log log{[this](Engine::LogLevel, std::string_view) { ++warnings; }};
    // Built from the members above, so it has to be declared after them.
    OutboxContext context{storage, web, calendar, time, log};
};

TEST_F(AnalyticsOutbox, EventsOutliveAnOutageAKillInMidWriteAndARestart)
{
    {
        JsonAnalyticsClient client({.jsonAnalyticsUrl = server.Serve("/down", {.status = 503})}, context);
        client.Activate({.apiKey = "key"});
        client.ReportEvent("Before", "5");
        // A second request shows that the client tried again after the 503. The block then
        // destroys it with its events unsent.
        ASSERT_TRUE(RunUntil(client, [&] { return server.Requests().size() >= 2; }));
    }
    // Half an event with no line end, as a write cut short leaves it. The expected posts hold no
    // trace of it.
    storage.Append(JsonAnalyticsClient::FileName, R"({"event":"Tor)");

    JsonAnalyticsClient client({.jsonAnalyticsUrl = server.Serve("/up", {})}, context);
    client.Activate({.apiKey = "key", .firstActivationIsUpdate = true});
    // This tick comes before the next event is reported, so that event joins the file with a post
    // under way and must survive the clearing of what was sent.
    client.Tick();
    client.ReportEvent("While posting");
    ASSERT_TRUE(RunUntil(client, [&] { return storage.Read(JsonAnalyticsClient::FileName) == ""; }));

    // The one activation is the first client's "install"; the second client's update flag adds
    // none.
    EXPECT_EQ(Posted(), R"({"activation":"install","apiKey":"key","time":"2025-03-09 12:00:00"}
{"event":"Before","parameters":"5","apiKey":"key","time":"2025-03-09 12:00:00"}
{"event":"While posting","apiKey":"key","time":"2025-03-09 12:00:00"}
)");
}

TEST_F(AnalyticsOutbox, AFullFileLosesItsOldestEventsAndTheRestGoInBatches)
{
    EventOutbox outbox(context, "events", server.Serve("/up", {}));
    for (int number = 0; number < 1000; ++number)
        outbox.Add(Json::Object{{"number", number}, {"filler", std::string(500, 'x')}});

    const std::string kept = storage.Read("events").value();
    EXPECT_LE(kept.size(), EventOutbox::MaxBytes);
    // Beginning with a whole event shows that the cut fell between lines, and number 999 that the
    // newest was kept.
    EXPECT_THAT(kept, testing::AllOf(testing::StartsWith("{\"number\":"), testing::HasSubstr("\"number\":999,")));

    ASSERT_TRUE(RunUntil(outbox, [&] { return storage.Read("events") == ""; }));
    EXPECT_GT(server.Requests().size(), 1u);
    // Equal text means that the batches lost, repeated and reordered nothing.
    EXPECT_TRUE(Posted() == kept);
}

TEST_F(AnalyticsOutbox, AFullDiskWarnsOnceAndIsCaughtUpWith)
{
    EventOutbox outbox(context, "events", "");
    // The second and third events meet a full disk, and the fourth finds room again. Four lines in
    // the file show that the two held back were written as well, and one warning that the second
    // failure was silent.
    for (const bool isFull : {false, true, true, false})
    {
        isDiskFull = isFull;
        outbox.Add(Json::Object{});
    }

    const std::string lines = storage.Read("events").value();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 4);
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace Services
