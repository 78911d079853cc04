/*
 * Sends requests through the page and hands their outcomes back by polling. `Send` files the
 * callback under the page's number for the request, and `Poll` asks the page about each number and
 * calls back once an outcome is there. Callbacks run only inside `Poll`.
 */
#include "engine/Device/Browser/FetchWebClient.h"

#include "engine/Core/Json.h"
#include "engine/Device/Browser/Page.h"

#include <map>

namespace Engine
{
namespace
{

WebResponse ToResponse(Json outcome)
{
    const int status = static_cast<int>(outcome["status"].AsInteger());
    const std::string& result = outcome["result"].AsString();
    const std::string& text = outcome["text"].AsString();
    if (result == "Success")
        return {WebResult::Success, status, text, {}};
    if (result == "ProtocolError")
        return {WebResult::ProtocolError, status, {}, text};
    // A result with any other name counts as a connection error.
    return {result == "DataError" ? WebResult::DataError : WebResult::ConnectionError, status, {}, text};
}

} // namespace

struct FetchWebClient::Calls final : Subscription::Source
{
    void Cancel(std::uint64_t id) override
    {
        // Only a number still waiting is passed on, so cancelling twice, or after the answer, does
        // nothing.
        if (waiting.erase(static_cast<int>(id)))
            PageAbandon(static_cast<int>(id));
    }

    /// By the page's number for the request.
    std::map<int, Callback> waiting;
};

FetchWebClient::FetchWebClient() : _calls(std::make_shared<Calls>()) {}

Subscription FetchWebClient::Send(WebRequest request, Callback onDone)
{
    const std::optional<std::string>& body = request.body;
    // An empty body still passes a non-null pointer, unlike no body at all.
    const int id = PageSend(request.url.c_str(), body ? body->data() : nullptr, body ? body->size() : 0,
                            request.contentType.c_str(), request.timeout, request.maxBytes);
    _calls->waiting[id] = std::move(onDone);
    return {_calls, static_cast<std::uint64_t>(id)};
}

void FetchWebClient::Poll()
{
    // A callback may send or abandon requests, so the walk goes by number.
    auto& waiting = _calls->waiting;
    int id = 0;
    // With 3 and 5 waiting, a callback of 3 that sends 7 leads on to 5, then 7, even if the entry
    // of 3 is gone.
    for (auto call = waiting.begin(); call != waiting.end(); call = waiting.upper_bound(id))
    {
        id = call->first;
        if (const std::optional<std::string> outcome = TakeText(PageResponse(id)))
        {
            // Taken out first, since `Cancel` destroys the entry that holds it.
            const Callback onDone = std::move(call->second);
            _calls->Cancel(static_cast<std::uint64_t>(id));
            onDone(ToResponse(Json::Parse(*outcome)));
        }
    }
}

} // namespace Engine
