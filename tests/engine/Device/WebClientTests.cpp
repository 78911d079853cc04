/*
 * Runs the curl client against a local HTTPS server that can redirect, stall, cut answers short or
 * never end. Most tests go through Exchange, which turns the callback interface into a plain call.
 * Requests recorded by the server show what really reached it.
 */
#include "engine/Device/Desktop/CurlWebClient.h"
#include "tests/support/HttpsServer.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

using Testing::HttpsServer;
using Manner = HttpsServer::Manner;

// Polls until the callback has stored an answer. The subscription is held throughout, since
// dropping it would abandon the request. Without an answer value() throws, which ends the test.
WebResponse Exchange(IWebClient& web, WebRequest request)
{
    std::optional<WebResponse> response;
    const Subscription call = web.Send(std::move(request), [&](const WebResponse& answer) { response = answer; });
    EXPECT_TRUE(Testing::StepUntil([&] { web.Poll(); }, [&] { return response.has_value(); }));
    return response.value();
}

class WebClient : public testing::Test
{
protected:
    // Has to come before the client, which is built with this server's certificate.
    HttpsServer server;
    CurlWebClient web{server.CertificateFile()};
};

TEST_F(WebClient, GetsAndPostsThroughARedirect)
{
    const std::string moved = server.Serve("/old", {.status = 302, .location = server.Serve("/new", {"hello"})});

    EXPECT_EQ(Exchange(web, {moved}).body, "hello");
    EXPECT_TRUE(Exchange(web, {moved, "news"}).Succeeded());
    // The 302 must not turn the POST into a GET or lose its body.
    EXPECT_THAT(server.Requests().back(), testing::FieldsAre("POST", "/new", "news"));
}

TEST_F(WebClient, ABadAnswerIsAnErrorAndNeverABody)
{
    const std::pair<WebRequest, WebResult> cases[] = {
        {{server.Url("/missing")}, WebResult::ProtocolError},
        {{.url = server.Serve("/stall", {.manner = Manner::Stall}), .timeout = 0.2f}, WebResult::ConnectionError},
        {{server.Serve("/cut", {.body = "{}", .manner = Manner::CutShort})}, WebResult::ConnectionError},
        {{server.Serve("/endless", {.manner = Manner::Endless})}, WebResult::DataError},
        {{server.Serve("/loop", {.status = 302, .location = "/loop"})}, WebResult::ConnectionError},
    };
    for (const auto& [request, result] : cases)
    {
        const WebResponse response = Exchange(web, request);
        EXPECT_EQ(response.result, result) << request.url;
        // Holds even for "/cut", where part of a body may have arrived before the connection
        // broke.
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(WebClient, SpeaksNothingButHttps)
{
    // Cutting the five letters of "https" leaves "://" and the rest, so this is the same address
    // over plain HTTP.
    const std::string plain = "http" + server.Url("/").substr(5);
    for (const std::string& url : {plain, "file://" + server.CertificateFile().string(),
                                   server.Serve("/away", {.status = 302, .location = plain})})
        EXPECT_EQ(Exchange(web, {url}).error, "Unsupported protocol") << url;
}

TEST_F(WebClient, RefusesAStrangersCertificateAndOneForAnotherHost)
{
    // Its certificate is made out to another host, so the client that trusts that certificate must
    // still refuse the connection.
    HttpsServer impostor("10.1.2.3");
    CurlWebClient trustsTheImpostor(impostor.CertificateFile());
    CurlWebClient trustsTheSystem;

    EXPECT_FALSE(Exchange(trustsTheImpostor, {impostor.Serve("/", {"secret"})}).Succeeded());
    EXPECT_FALSE(Exchange(trustsTheSystem, {server.Serve("/", {"secret"})}).Succeeded());
    // Neither server saw a request, so the refusal came before anything was sent.
    EXPECT_TRUE(impostor.Requests().empty() && server.Requests().empty());
}

TEST_F(WebClient, ACallbackMayAbandonARequestThatFinishedInTheSameFrame)
{
    int answers = 0;
    Subscriptions calls;
    for (int i = 0; i < 3; ++i)
        calls += web.Send({"ftp://refused"}, [&](const WebResponse&) { ++answers, calls.Clear(); });

    EXPECT_TRUE(Exchange(web, {server.Serve("/", {})}).Succeeded());
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace Engine
