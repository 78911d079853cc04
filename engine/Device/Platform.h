#pragma once

// What the shared parts of the engine ask of the platform. `Desktop` and `Browser` each have their own answers.
namespace Engine
{

/// How much of each edge of the window a notch or a rounded corner covers, in points.
struct ScreenInsets
{
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

ScreenInsets GetScreenInsets();

/// How many frames of sound are mixed at a time: fewer are heard sooner, and too few crackle.
int SoundBufferFrames();

/// Keeps the sound system's own diagnostics off the console, before the device is opened: a missing device is reported
/// once, in the game's words.
void QuietSoundSystem();

} // namespace Engine
