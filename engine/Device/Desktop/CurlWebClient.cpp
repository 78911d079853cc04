/*
 * Runs all requests on one curl multi handle, which the first `Send` creates. Transfers advance
 * only inside `Poll`, which also matches finished ones to their callbacks and runs these on the
 * caller's thread.
 */
#include "engine/Device/Desktop/CurlWebClient.h"

#include "engine/Device/Desktop/CurlTransfer.h"

#include <algorithm>
#include <map>

namespace Engine
{

struct CurlWebClient::Session final : Subscription::Source
{
    struct Call
    {
        std::unique_ptr<CurlTransfer> transfer;
        Callback onDone;
    };

    Session()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Session() override
    {
        // Each transfer takes its handle off the multi handle as it dies, so the transfers must go
        // first.
        calls.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Cancel(std::uint64_t id) override { calls.erase(id); }

    CURLM* multi = nullptr;
    std::map<std::uint64_t, Call> calls;
    // Numbers are not reused, so an old subscription cannot cancel a later request.
    std::uint64_t lastId = 0;
};

Subscription CurlWebClient::Send(WebRequest request, Callback onDone)
{
    if (!_session)
        _session = std::make_shared<Session>();
    const std::uint64_t id = ++_session->lastId;
    auto transfer = std::make_unique<CurlTransfer>(_session->multi, std::move(request), _caFile.string());
    _session->calls[id] = {std::move(transfer), std::move(onDone)};
    return {_session, id};
}

void CurlWebClient::Poll()
{
    if (!_session || _session->calls.empty())
        return;

    int count = 0;
    curl_multi_perform(_session->multi, &count);

    // A callback may send or abandon requests. Abandoning one also takes back its message, so every message has a call.
    auto& calls = _session->calls;
    while (const CURLMsg* message = curl_multi_info_read(_session->multi, &count))
    {
        const auto done =
            std::find_if(calls.begin(), calls.end(),
                         [&](const auto& call) { return call.second.transfer->Is(message->easy_handle); });
        // The response and callback are taken out before the erase destroys their call, and the
        // message may not be read after it. Erasing before calling back leaves the map settled for
        // whatever the callback does.
        const WebResponse response = done->second.transfer->TakeResponse(message->data.result);
        const Callback onDone = std::move(done->second.onDone);
        calls.erase(done);
        onDone(response);
    }
}

} // namespace Engine
