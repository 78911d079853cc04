#pragma once

#include "engine/Device/IWebClient.h"

namespace Engine
{

/// Web requests through the browser. A server on another host has to allow the page's origin.
class FetchWebClient final : public IWebClient
{
public:
    FetchWebClient();

    Subscription Send(WebRequest request, Callback onDone) override;
    void Poll() override;

private:
    struct Calls;

    // Shared only so that subscriptions can see it die.
    std::shared_ptr<Calls> _calls;
};

} // namespace Engine
