#pragma once

#include <filesystem>

namespace Engine
{

/// Keeps a folder to one process: two that wrote the same files would each write back over what the other had
/// written. The system lets go of the lock when the process ends, however it ends.
class FolderLock
{
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Only when another process holds it: a folder where no lock can be made at all is used all the same.
    bool IsHeldByAnother() const { return _isHeldByAnother; }

private:
    int _descriptor = -1;
    bool _isHeldByAnother = false;
};

} // namespace Engine
