#include "engine/Device/Browser/Browser.h"

#include "engine/Core/Log.h"
#include "engine/Device/Browser/BrowserSession.h"
#include "engine/Device/Browser/Page.h"
#include "engine/Render/Renderer.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace Engine
{
namespace
{

/// The game's start and then its frames. The start takes a step at each refresh of the display, so that the page can
/// show each as done before the next holds its thread. Its last steps are the game's first frames, which the page
/// uncovers once they show all of the first screen.
class BrowserStart
{
public:
    BrowserStart(std::string title, std::function<void(Application&)> launch)
        : _title(std::move(title)), _launch(std::move(launch))
    {
    }

    /// Called at each refresh, with the page's clock in seconds. False once the start has failed.
    bool Refresh(double now)
    {
        if (_done == Steps)
        {
            _session->Refresh(now);
            return true;
        }
        try
        {
            if (Step(now))
                ++_done;
            PageStarting(_done + ShareOfFirstScreen(), Steps);
            if (_done == Steps)
                PageStarted(_session.get());
            return true;
        }
        catch (const std::exception& error)
        {
            Log().Error(error.what());
            PageFailed();
            return false;
        }
    }

private:
    static constexpr int Steps = 5;
    /// Frames after which the first screen is uncovered even if some of its pictures are still to come.
    static constexpr int MostFirstScreenFrames = 10;

    /// Whether the step is done.
    bool Step(double now)
    {
        switch (_done)
        {
        case 0:
            _window = std::make_unique<Window>(WindowSettings{.title = _title, .smallestSide = 1});
            return true;
        case 1:
            _session = std::make_unique<BrowserSession>(std::move(_window));
            return true;
        case 2:
            _launch(_session->GetApplication());
            return true;
        case 3:
            return FirstFrame(now);
        default:
            return FirstScreenFrame(now);
        }
    }

    /// Draws more of the first screen's pictures. Whether it shows them all, or has tried for long enough.
    bool FirstScreenFrame(double now)
    {
        if (!_session->Refresh(now))
            return false;
        const Renderer& renderer = _session->GetApplication().Get<Renderer>();
        _picturesDrawn += renderer.picturesDrawn;
        _picturesBehind = renderer.picturesBehind;
        return _picturesBehind == 0 || ++_firstScreenFrames >= MostFirstScreenFrames;
    }

    /// Of the pictures of the first screen drawn so far, while they are.
    double ShareOfFirstScreen() const
    {
        return _done == Steps - 1 && _picturesBehind > 0 ? double(_picturesDrawn) / (_picturesDrawn + _picturesBehind)
                                                         : 0;
    }

    /// Starts what the game's scopes and objects start, and draws nothing: a step of its own, ahead of the first
    /// drawing of the loading screen's pictures. Whether the frame was due.
    bool FirstFrame(double now)
    {
        Renderer& renderer = _session->GetApplication().Get<Renderer>();
        renderer.suspended = true;
        const bool ran = _session->Refresh(now);
        renderer.suspended = false;
        return ran;
    }

    std::string _title;
    std::function<void(Application&)> _launch;
    std::unique_ptr<Window> _window;
    std::unique_ptr<BrowserSession> _session;
    int _done = 0;
    int _firstScreenFrames = 0;
    int _picturesDrawn = 0;
    int _picturesBehind = 0;
};

EM_BOOL Refresh(double milliseconds, void* start)
{
    return static_cast<BrowserStart*>(start)->Refresh(milliseconds / 1000) ? EM_TRUE : EM_FALSE;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void SetSessionHidden(BrowserSession* session, bool isHidden)
{
    session->SetHidden(isHidden);
}

extern "C" EMSCRIPTEN_KEEPALIVE void OpenSessionSound(BrowserSession* session)
{
    session->OpenSound();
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
    // The page owns the start and the session from here on, and the browser frees them together.
    emscripten_request_animation_frame_loop(Refresh, std::make_unique<BrowserStart>(title, launch).release());
}

} // namespace Engine
