#pragma once

#include <functional>
#include <string>

namespace Engine
{

class Application;

struct Product
{
    /// The two of them name the user folder, and the name is the window's title.
    std::string company;
    std::string name;
    /// The resource path of an SVG; empty for the system's own icon.
    std::string icon;
};

/// The whole life of a desktop program: opens the window, builds an application on the assets beside the executable
/// and the player's own folder, lets `launch` start the game in it and runs that until it quits. Returns the exit
/// code; whatever kept it from starting is told to the player in one message.
int RunOnDesktop(const Product& product, const std::function<void(Application&)>& launch);

} // namespace Engine
