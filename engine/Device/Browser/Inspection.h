#pragma once

#include "engine/Core/Json.h"

namespace Engine
{

class Application;

/// Describes every active object of that name, and changes nothing: its `path` and `position`, and for a widget its
/// `center` in pixels, its `text` and whether it `isReachable` by a finger. A browser's console and the tests that play
/// the page see only a picture otherwise.
Json Inspect(Application& application, std::string_view name);

} // namespace Engine
