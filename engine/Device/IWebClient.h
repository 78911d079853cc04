#pragma once

#include "engine/Core/Signal.h"

#include <optional>
#include <string>

namespace Engine
{

struct WebRequest
{
    /// Only https is spoken, after a redirect too.
    std::string url;
    /// With a body it is a POST, and without one a GET.
    std::optional<std::string> body;
    std::string contentType = "application/json";
    /// Real seconds for the whole exchange.
    float timeout = 10;
    /// A longer answer is given up.
    std::size_t maxBytes = 1 << 20;
};

enum class WebResult
{
    Success,
    /// No whole answer came: a bad address, no network, a refused certificate, a time-out, a cut line.
    ConnectionError,
    /// The server answered with a status other than 2xx.
    ProtocolError,
    /// The answer was too long, or could not be decoded.
    DataError,
};

struct WebResponse
{
    WebResult result = WebResult::ConnectionError;
    int status = 0;
    std::string body;
    /// What went wrong, for the log. It never repeats the address's query.
    std::string error;

    bool Succeeded() const { return result == WebResult::Success; }
};

/// Web requests that run beside the frames. Certificates are always checked, and nothing here waits.
class IWebClient
{
public:
    using Callback = std::function<void(const WebResponse&)>;

    virtual ~IWebClient() = default;

    /// `onDone` is called once, from a later `Poll`. Dropping the subscription abandons the request.
    virtual Subscription Send(WebRequest request, Callback onDone) = 0;

    /// Moves the requests along and reports those that have finished.
    virtual void Poll() = 0;
};

} // namespace Engine
