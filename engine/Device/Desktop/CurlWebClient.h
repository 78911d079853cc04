#pragma once

#include "engine/Device/IWebClient.h"

#include <filesystem>

namespace Engine
{

/// Web requests over libcurl, which is not even started until the first of them.
class CurlWebClient final : public IWebClient
{
public:
    /// `caFile` may name a PEM file of authorities to trust beside the system's.
    explicit CurlWebClient(std::filesystem::path caFile = {}) : _caFile(std::move(caFile)) {}

    Subscription Send(WebRequest request, Callback onDone) override;
    void Poll() override;

private:
    struct Session;

    std::filesystem::path _caFile;
    // Shared only so that subscriptions can see it die.
    std::shared_ptr<Session> _session;
};

} // namespace Engine
