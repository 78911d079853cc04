/*
 * Screens web addresses before they reach the browser callback, and signals changes of the paused
 * state.
 */
#include "engine/Device/Device.h"

#include <algorithm>
#include <utility>

namespace Engine
{

bool Device::OpenWebAddress(const std::string& address) const
{
    const bool isWeb = address.starts_with("https://") || address.starts_with("http://");
    const bool isOneWord = std::all_of(address.begin(), address.end(), [](unsigned char c) { return c > ' '; });
    return isWeb && isOneWord && _traits.openBrowser && _traits.openBrowser(address);
}

void Device::SetPaused(bool isPaused)
{
    // The new state is stored before the signal, so a handler that asks IsPaused already sees it.
    if (std::exchange(_isPaused, isPaused) != isPaused)
        _onPaused.Emit(isPaused);
}

} // namespace Engine
