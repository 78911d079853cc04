#include "engine/Device/Platform.h"

namespace Engine
{

ScreenInsets GetScreenInsets()
{
    return {};
}

int SoundBufferFrames()
{
    return 512;
}

} // namespace Engine
