/*
 * Makes a uniquely named folder under the system's temporary one and removes it on destruction.
 * `Write` takes paths relative to it and creates the folders between.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Testing
{

/// An empty folder that is removed with all it holds.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamberlo-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        // `mkdtemp` has replaced the X's in place, so `pattern` now holds the real name.
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::filesystem::path& file, std::string_view text) const
    {
        std::filesystem::create_directories((_path / file).parent_path());
        std::ofstream(_path / file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _path;
};

} // namespace Testing
