#include "engine/Device/Browser/Browser.h"

#include "engine/Core/Log.h"
#include "engine/Device/Browser/BrowserSession.h"
#include "engine/Device/Browser/Page.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace Engine
{
namespace
{

EM_BOOL Refresh(double milliseconds, void* session)
{
    static_cast<BrowserSession*>(session)->Refresh(milliseconds / 1000);
    return EM_TRUE;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void SetSessionHidden(BrowserSession* session, bool isHidden)
{
    session->SetHidden(isHidden);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* InspectSession(BrowserSession* session, const char* objectName)
{
    return session->Report(objectName);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* MeasureSession(BrowserSession* session)
{
    return session->Measure();
}

void StartInBrowser(const std::string& title, const std::function<void(Application&)>& launch)
{
    try
    {
        auto session = std::make_unique<BrowserSession>(title);
        launch(session->GetApplication());
        emscripten_request_animation_frame_loop(Refresh, session.get());
        // The page owns the session from here on, and the browser frees both together.
        PageStarted(session.release());
    }
    catch (const std::exception& error)
    {
        Log().Error(error.what());
        PageFailed();
    }
}

} // namespace Engine
