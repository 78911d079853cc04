#include "engine/Device/Platform.h"

#include <dlfcn.h>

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

namespace
{

using SoundErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                   ...);

void IgnoreSoundError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

// The sound device's library writes its failures straight to the standard error unless it is given a handler. It stays
// loaded, so that SDL opens this same copy for the device; on a machine without it there is nothing to quieten.
void QuietSoundSystem()
{
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library)
        return;
    using SetHandler = int (*)(SoundErrorHandler);
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(IgnoreSoundError);
}

} // namespace Engine
