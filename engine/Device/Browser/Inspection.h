#pragma once

#include "engine/Core/Json.h"

namespace Engine
{

class Application;

/// Describes every active object of that name, and changes nothing: its `path` and `position`, and for a widget its
/// `center` in pixels, its `text` and whether it `isReachable` by a finger. A browser's console and the tests that play
/// the page see only a picture otherwise.
Json Inspect(Application& application, std::string_view name);

/// The smallest `text` and the smallest `target` that a finger can reach on the screen as it is drawn now, each with
/// its `path` and its `pixels`: the height of the text's em, or the shorter side of the target. What is faded out,
/// scaled to nothing or masked away is left out. `targets` has the paths of all that a finger can reach.
Json MeasureInterface(Application& application);

} // namespace Engine
