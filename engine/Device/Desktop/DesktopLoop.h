#pragma once

namespace Engine
{

class Application;
class Window;

/// Drives the application's frames at its target rate until it is asked to quit, and then sends it to the background
/// so that it saves. No frame runs while the window is minimised, and that time is left out of every clock.
void RunDesktopLoop(Application& application, Window& window);

} // namespace Engine
