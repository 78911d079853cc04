/*
 * Keeps named files in one folder through POSIX calls. Calls whose failure matters go through
 * Attempt, which retries interrupted ones and turns other failures into StorageError. OpenFile
 * owns one descriptor and builds reading, writing and syncing on it. Replace fills and syncs a
 * temporary file, then relies on Rename to swap it in and sync the folder.
 */
#include "engine/Device/Desktop/FileStorage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine
{

// The call must return a negative number and set errno when it fails. Zero counts as success,
// which is how ReadAll sees the end of a file.
template <class Call>
auto FileStorage::Attempt(std::string_view verb, const std::filesystem::path& path, Call call) const
{
    // A fault that fires before the first call leaves this value in place, so the error reads as a
    // full disk.
    int error = ENOSPC;
    while (!_fault || !_fault())
    {
        if (const auto result = call(); result >= 0)
            return result;
        error = errno;
        if (error != EINTR)
            break;
    }
    throw StorageError(fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(error)));
}

class FileStorage::OpenFile
{
public:
    // Opening reads _path, so _path must stay declared before _descriptor.
    OpenFile(const FileStorage& storage, std::filesystem::path path, int flags)
        : _storage(storage),
          _path(std::move(path)),
          _descriptor(storage.Attempt("open", _path, [&] { return ::open(_path.c_str(), flags | O_CLOEXEC, 0600); }))
    {
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    std::string ReadAll() const
    {
        std::string text;
        std::array<char, 16384> block{};
        while (const auto count =
                   _storage.Attempt("read", _path, [&] { return ::read(_descriptor, block.data(), block.size()); }))
            text.append(block.data(), static_cast<std::size_t>(count));
        return text;
    }

    void Write(std::string_view text) const
    {
        // One write may take only part of the text: if 4096 of 10000 bytes go through, the next
        // round offers the remaining 5904.
        while (!text.empty())
        {
            const auto count =
                _storage.Attempt("write", _path, [&] { return ::write(_descriptor, text.data(), text.size()); });
            text.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void Sync() const
    {
        _storage.Attempt("sync", _path, [&] { return ::fsync(_descriptor); });
    }

private:
    const FileStorage& _storage;
    std::filesystem::path _path;
    int _descriptor;
};

FileStorage::FileStorage(std::filesystem::path folder, Fault fault)
    : _folder(std::move(folder)), _fault(std::move(fault))
{
}

bool FileStorage::Exists(const std::string& name)
{
    // Only "no such file" means no: a file that cannot even be looked at must not be taken for a free name.
    const std::filesystem::path path = _folder / name;
    // A missing file gives 0, which Attempt passes on as a result; -1 makes it throw with errno.
    return Attempt("find", path, [&] { return ::access(path.c_str(), F_OK) == 0 ? 1 : errno == ENOENT ? 0 : -1; }) == 1;
}

std::optional<std::string> FileStorage::Read(const std::string& name)
{
    if (!Exists(name))
        return std::nullopt;
    return OpenFile(*this, _folder / name, O_RDONLY).ReadAll();
}

void FileStorage::Replace(const std::string& name, std::string_view text)
{
    // The new text is safely on the disk under another name before one rename puts it in place.
    const std::string temporary = name + ".new";
    try
    {
        const OpenFile file(*this, _folder / temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(text);
        // This has to precede the rename, or the new name could reach the disk ahead of its
        // contents.
        file.Sync();
        Rename(temporary, name);
    }
    catch (const StorageError&)
    {
        // Removing takes no room, so it works on a full disk too.
        std::error_code ignored;
        // The error code overload keeps a failed removal from replacing the exception that is
        // rethrown below.
        std::filesystem::remove(_folder / temporary, ignored);
        throw;
    }
}

void FileStorage::Append(const std::string& name, std::string_view text)
{
    OpenFile(*this, _folder / name, O_WRONLY | O_CREAT | O_APPEND).Write(text);
}

void FileStorage::Rename(const std::string& name, const std::string& newName)
{
    const std::filesystem::path from = _folder / name;
    Attempt("rename", from, [&] { return std::rename(from.c_str(), (_folder / newName).c_str()); });
    // A name lives in the folder, which has to reach the disk too.
    OpenFile(*this, _folder, O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace Engine
