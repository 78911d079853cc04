/*
 * Fetches a flat JSON object over the web and answers typed lookups from it. Fetch refuses or
 * sends a request, Accept checks the response and keeps its values aside, and the getters read
 * only what Activate has since made current. A failed fetch therefore leaves both the values being
 * read and those waiting as they were.
 */
#include "services/Remote/WebRemoteValues.h"

#include "engine/Core/Fields.h"
#include "engine/Core/Time.h"
#include "engine/Device/IWebClient.h"
#include "services/BuildSettings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Services
{

using Engine::Json;

namespace
{

/// The values are switches and links; the documents behind the links are fetched apart.
constexpr std::size_t MaxBytes = 64 << 10;

// Looks at the transport's result before the status, which only matters once a response has come.
// Of the statuses, 429 means throttled, 503 / 100 gives 5 and so an internal error, and 404 ends
// as Unknown.
FetchError ErrorOf(const Engine::WebResponse& response)
{
    constexpr int TooManyRequests = 429;
    if (response.result == Engine::WebResult::ConnectionError)
        return FetchError::NetworkError;
    if (response.result == Engine::WebResult::DataError)
        return FetchError::ResponseParseError;
    if (response.status == TooManyRequests)
        return FetchError::RequestThrottled;
    return response.status / 100 == 5 ? FetchError::InternalError : FetchError::Unknown;
}

// An empty object passes, and so does {"a": 1}, but {"a": [1]} does not. Nulls pass too and are
// left to the getters.
bool IsFlatObject(const Json& values)
{
    return values.IsObject() &&
           std::none_of(values.AsObject().begin(), values.AsObject().end(),
                        [](const auto& member) { return member.second.IsObject() || member.second.IsArray(); });
}

} // namespace

WebRemoteValues::WebRemoteValues(const BuildSettings& build, Engine::IWebClient& web, const Engine::Time& time)
    : _url(build.remoteConfigUrl), _web(web), _time(time)
{
}

Engine::Subscription WebRemoteValues::Fetch(std::function<void()> onSuccess, std::function<void(FetchError)> onError)
{
    if (_url.empty() || _time.realNow < _nextFetchTime)
    {
        // The missing address is tested first, so it is reported as such even within the throttle
        // interval.
        onError(_url.empty() ? FetchError::IdentifiersNull : FetchError::RequestThrottled);
        return {};
    }
    // Set before sending, so a fetch that fails uses up the interval too, while a refused one does
    // not extend it. With an interval of 60, a fetch at 100 refuses another at 130 and allows one
    // at 160.
    _nextFetchTime = _time.realNow + _settings.throttleInterval;
    return _web.Send({.url = Address(), .maxBytes = MaxBytes},
                     [this, onSuccess, onError](const Engine::WebResponse& response)
                     {
                         const std::optional<FetchError> error = Accept(response);
                         error ? onError(*error) : onSuccess();
                     });
}

std::string WebRemoteValues::Address() const
{
    if (_settings.clientId.empty())
        return _url;
    std::string address = _url + (_url.find('?') == std::string::npos ? "?client=" : "&client=");
    // The character is unsigned because std::isalnum is undefined for negative values. Bytes other
    // than letters, digits and hyphens are percent-encoded: "a b" becomes "a%20b".
    for (const unsigned char c : _settings.clientId)
        address += std::isalnum(c) || c == '-' ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    return address;
}

std::optional<FetchError> WebRemoteValues::Accept(const Engine::WebResponse& response)
{
    if (!response.Succeeded())
        return ErrorOf(response);
    if (response.body.empty())
        return FetchError::EmptyResult;
    try
    {
        Json values = Json::Parse(response.body);
        if (!IsFlatObject(values))
            return FetchError::ResponseParseError;
        // Replaced only after parsing and the flatness check have both succeeded.
        _fetched = std::move(values);
        return std::nullopt;
    }
    catch (const Engine::JsonError&)
    {
        return FetchError::ResponseParseError;
    }
}

std::vector<std::string> WebRemoteValues::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& member : _active.AsObject())
        keys.push_back(member.first);
    return keys;
}

std::string WebRemoteValues::GetString(std::string_view key, std::string fallback) const
{
    const Json* value = _active.Find(key);
    if (!value || value->IsNull())
        return fallback;
    // A text comes back without quotes; a number or a switch comes back as its JSON, such as
    // "true".
    return value->IsString() ? value->AsString() : value->Dump();
}

bool WebRemoteValues::GetBool(std::string_view key, bool fallback) const
{
    const Json* value = _active.Find(key);
    return value && value->IsBool() ? value->AsBool() : fallback;
}

double WebRemoteValues::GetDouble(std::string_view key, double fallback) const
{
    const Json* value = _active.Find(key);
    return value && value->IsNumber() ? value->AsNumber() : fallback;
}

std::int64_t WebRemoteValues::GetInteger(std::string_view key, std::int64_t fallback) const
{
    const Json* value = _active.Find(key);
    return value && value->IsInteger() ? value->AsInteger() : fallback;
}

} // namespace Services
