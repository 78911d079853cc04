#pragma once

#include <functional>
#include <string>

namespace Engine
{

class Application;

/// Builds an application on the page's canvas, the downloaded assets and the browser's storage, lets `launch` start
/// the game in it and returns. The browser then drives it for as long as the page lives.
void StartInBrowser(const std::string& title, const std::function<void(Application&)>& launch);

} // namespace Engine
