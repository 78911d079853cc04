/*
 * Takes an exclusive flock on a file in the folder without waiting, and holds it until the
 * descriptor is closed.
 */
#include "engine/Device/Desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Engine
{

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(::open((folder / "running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    if (_descriptor < 0 || ::flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    // Other failures leave this false.
    _isHeldByAnother = errno == EWOULDBLOCK;
}

FolderLock::~FolderLock()
{
    if (_descriptor >= 0)
        ::close(_descriptor);
}

} // namespace Engine
