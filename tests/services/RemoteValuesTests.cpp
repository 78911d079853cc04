/*
 * Fetches remote values from a local HTTPS server through the Curl web client and checks what can
 * then be read. Each test serves a reply, starts a fetch through the fixture and polls the client
 * until one of two callbacks names the outcome. A successful fetch changes nothing that the
 * getters return until Activate is called.
 */
#include "engine/Core/Time.h"
#include "engine/Device/Desktop/CurlWebClient.h"
#include "services/BuildSettings.h"
#include "services/Remote/WebRemoteValues.h"
#include "tests/support/HttpsServer.h"

#include <gmock/gmock.h>

namespace Services
{
namespace
{

using Testing::HttpsServer;

class RemoteValues : public testing::Test
{
protected:
    /// "Success", or the name of the error.
    std::string Fetch(IRemoteValues& remote)
    {
        // Empty means that neither callback has run yet, which is what ends the polling below.
        std::string outcome;
        const auto fetch =
            remote.Fetch([&] { outcome = "Success"; }, [&](FetchError error) { outcome = Engine::NameOf(error); });
        Testing::StepUntil([&] { web.Poll(); }, [&] { return !outcome.empty(); });
        return outcome;
    }

    // The order matters: the client reads the server's certificate, and the values take the
    // server's URL, the client and the clock.
    HttpsServer server;
    Engine::CurlWebClient web{server.CertificateFile()};
    Engine::Time time;
    WebRemoteValues values{{.remoteConfigUrl = server.Url("/values")}, web, time};
};

TEST_F(RemoteValues, AreReadOnceActivatedEachAsItsOwnKind)
{
    // The count is beyond 32 bits, so a narrower integer on the way would spoil it.
    server.Serve("/values", {R"({"on": true, "link": "https://a", "count": 5000000000, "share": 0.5})"});
    values.Initialize({.clientId = "a b&c", .throttleInterval = 10});

    ASSERT_EQ(Fetch(values), "Success");
    // Unescaped, the & would end the client parameter after "a b".
    EXPECT_EQ(server.Requests().at(0).target, "/values?client=a%20b%26c");
    EXPECT_FALSE(values.GetBool("on", false));

    values.Activate();
    EXPECT_THAT(values.Keys(), testing::ElementsAre("on", "link", "count", "share"));
    EXPECT_TRUE(values.GetBool("on", false));
    EXPECT_EQ(values.GetString("on", ""), "true");
    EXPECT_EQ(values.GetInteger("count", 0), 5'000'000'000);
    EXPECT_EQ(values.GetDouble("share", 0), 0.5);
    // The link is text that is no number, so the default of 7 comes back.
    EXPECT_EQ(values.GetInteger("link", 7), 7);
    // Nothing here moves the clock on, so this second fetch falls within the throttle interval.
    EXPECT_EQ(Fetch(values), "RequestThrottled");
}

TEST_F(RemoteValues, EachFailureHasItsKind)
{
    const std::pair<HttpsServer::Reply, const char*> cases[] = {
        {{""}, "EmptyResult"},
        {{"<html>"}, "ResponseParseError"},
        {{"[]"}, "ResponseParseError"},
        {{R"({"nested": {}})"}, "ResponseParseError"},
        {{std::string(60'000, '[')}, "ResponseParseError"},
        {{.manner = HttpsServer::Manner::Endless}, "ResponseParseError"},
        {{.body = "{}", .manner = HttpsServer::Manner::CutShort}, "NetworkError"},
        {{.status = 404}, "Unknown"},
        {{.status = 429}, "RequestThrottled"},
        {{.status = 503}, "InternalError"},
    };
    // One object takes all ten replies in turn, so a failure must not hold back the next fetch:
    // after the 429, the 503 still has to give InternalError.
    for (const auto& [reply, kind] : cases)
    {
        server.Serve("/values", reply);
        // Cut to 20 characters, or the body of 60,000 brackets would flood the message.
        EXPECT_EQ(Fetch(values), kind) << reply.body.substr(0, 20);
    }
}

} // namespace
} // namespace Services
