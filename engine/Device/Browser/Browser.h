#pragma once

#include <functional>
#include <string>

namespace Engine
{

class Application;

/// Builds an application on the page's canvas, the downloaded assets and the browser's storage, and lets `launch` start
/// the game in it, over the next few refreshes of the display, telling the page how far it has come. It returns at
/// once: the browser drives it from then on, for as long as the page lives.
void StartInBrowser(const std::string& title, const std::function<void(Application&)>& launch);

} // namespace Engine
