#pragma once

#include "engine/Core/EnumName.h"
#include "engine/Core/Signal.h"

namespace Services
{

enum class FetchError
{
    EmptyResult,
    /// The service has not been told where, or as whom, to ask.
    IdentifiersNull,
    ResponseParseError,
    RequestThrottled,
    NetworkError,
    /// The server's own fault.
    InternalError,
    Unknown,
};

constexpr auto EnumNames(FetchError)
{
    return std::to_array<Engine::EnumName<FetchError>>({
        {FetchError::EmptyResult, "EmptyResult"},
        {FetchError::IdentifiersNull, "IdentifiersNull"},
        {FetchError::ResponseParseError, "ResponseParseError"},
        {FetchError::RequestThrottled, "RequestThrottled"},
        {FetchError::NetworkError, "NetworkError"},
        {FetchError::InternalError, "InternalError"},
        {FetchError::Unknown, "Unknown"},
    });
}

struct RemoteValuesSettings
{
    std::string clientId;
    /// Seconds after one fetch within which another is refused.
    float throttleInterval = 0;
};

/// A flat set of values that the game's makers can change without a new build.
class IRemoteValues
{
public:
    virtual ~IRemoteValues() = default;

    virtual void Initialize(RemoteValuesSettings settings) = 0;

    /// Calls one of the two, once, perhaps before it returns. Dropping the subscription abandons the fetch.
    virtual Engine::Subscription Fetch(std::function<void()> onSuccess, std::function<void(FetchError)> onError) = 0;

    /// Makes the values last fetched the ones that are read.
    virtual void Activate() = 0;

    virtual std::vector<std::string> Keys() const = 0;

    /// Each gives `fallback` for a key that is missing or of another kind; any value can be read as a text.
    virtual std::string GetString(std::string_view key, std::string fallback) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual double GetDouble(std::string_view key, double fallback) const = 0;
    virtual std::int64_t GetInteger(std::string_view key, std::int64_t fallback) const = 0;
};

} // namespace Services
