#include "engine/Device/Browser/Page.h"
#include "engine/Device/Platform.h"

namespace Engine
{

ScreenInsets GetScreenInsets()
{
    return {PageInset("left"), PageInset("bottom"), PageInset("right"), PageInset("top")};
}

int SoundBufferFrames()
{
    // A browser mixes between two frames of the game, so one buffer has to outlast a slow frame.
    return 2048;
}

// A browser's sound writes nothing to the console by itself.
void QuietSoundSystem() {}

} // namespace Engine
