/*
 * Builds an application over a temporary folder whose assets are links to the shipped ones, and
 * steps it frame by frame. The settings are kept so that `Rebuild` can make the application anew
 * over the same storage. Log lines flow through the sink into `lines` and `_errors`, and the
 * destructor reports the errors that `TakeErrors` has not removed.
 */
#include "tests/support/Rig.h"

#include "engine/Core/Log.h"
#include "engine/Device/Desktop/Folders.h"
#include "engine/Scene/Placement.h"
#include "engine/Scene/Spawner.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace fs = std::filesystem;
using namespace Engine;

Rig::Rig(const std::function<void(ApplicationSettings&)>& adjust)
{
    const fs::path assets = _folder.Path() / "assets";
    fs::create_directory(assets);
    for (const auto& shipped : fs::directory_iterator(AssetsFolder()))
        fs::create_symlink(shipped.path(), assets / shipped.path().filename());

    ApplicationSettings settings{
        .assetsFolder = assets, .storage = &_storage, .web = &_web, .calendar = &calendar, .seed = 1};
    settings.logSink = [this](LogLevel level, std::string_view line)
    {
        lines.emplace_back(line);
        if (level == LogLevel::Error)
            _errors.emplace_back(line);
    };
    if (adjust)
        adjust(settings);
    _settings = std::move(settings);
    Rebuild();
}

void Rig::Rebuild()
{
    // Assigning alone would build the new application while the old one still lived on the same
    // storage.
    _application.reset();
    _application = std::make_unique<Application>(_settings);
}

Rig::~Rig()
{
    // The application goes first, so errors logged while it shuts down are reported too.
    _application.reset();
    for (const std::string& error : _errors)
        ADD_FAILURE() << "logged an error: " << error;
}

void Rig::AddAsset(const std::string& file, std::string_view text)
{
    // A shipped folder is a link; it becomes a folder of links before anything is written into it.
    fs::path place = _folder.Path() / "assets";
    // For a shipped `A/b.json`, the link `A` becomes a real folder of links, then the link
    // `b.json` in it is removed. The write then makes a new file instead of changing the shipped
    // one through the link.
    for (const fs::path& name : fs::path(file))
        if (place /= name; fs::is_symlink(place))
        {
            const fs::path shipped = fs::read_symlink(place);
            fs::remove(place);
            if (fs::is_directory(shipped) && fs::create_directory(place))
                for (const auto& entry : fs::directory_iterator(shipped))
                    fs::create_symlink(entry.path(), place / entry.path().filename());
        }
    _folder.Write("assets" / fs::path(file), text);
}

Object& Rig::Spawn(std::string_view json)
{
    return Spawn(json, {});
}

Object& Rig::Spawn(std::string_view json, const Placement& placement)
{
    // The counter gives each template its own asset name, `Test 1`, `Test 2` and so on, so a later
    // spawn does not replace an earlier template.
    const std::string path = "Test " + std::to_string(++_spawned);
    AddAsset(path + ".json", json);
    return Get<Spawner>().Spawn(path, placement);
}

void Rig::Frames(int count)
{
    const auto frame = [this] { _application->Frame(frameSeconds); };
    for (int i = 0; i < count; ++i)
        aroundFrame ? aroundFrame(frame) : frame();
}

void Rig::Run(float seconds)
{
    // Rounds to whole frames: 0.05 s at 60 frames a second is 3.
    Frames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool Rig::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is checked before the time, so one that already holds runs no frame, and one
    // met by the last frame still counts.
    for (double elapsed = 0; !condition(); elapsed += frameSeconds)
    {
        if (elapsed >= seconds)
            return false;
        Frames();
    }
    return true;
}

std::vector<std::string> Rig::TakeErrors()
{
    return std::exchange(_errors, {});
}

} // namespace Testing
