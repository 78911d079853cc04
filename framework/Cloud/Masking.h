#pragma once

#include <string>

namespace Korvane
{

/// The text as it may be logged: without the query of any link in it, which often holds an access token, and without
/// the ads application keys. It need not be sound JSON.
std::string MaskSecrets(std::string text);

} // namespace Korvane
