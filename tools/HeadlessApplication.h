#pragma once

#include "engine/Application.h"
#include "engine/Device/Calendar.h"
#include "engine/Device/Desktop/CurlWebClient.h"
#include "engine/Device/IStorage.h"

#include <map>

namespace Tamberlo
{

/// An application over the shipped assets that shows nothing, makes no sound and leaves no file behind.
class HeadlessApplication
{
public:
    /// With a hidden window, which outlives it, it can take pictures.
    explicit HeadlessApplication(Engine::Window* window = nullptr);

    Engine::Application& App() { return _application; }
    /// How many errors have been logged, for a command whose result they would put in doubt.
    int ErrorCount() const { return _errorCount; }

private:
    class MemoryStorage final : public Engine::IStorage
    {
    public:
        bool Exists(const std::string& name) override { return _files.contains(name); }
        std::optional<std::string> Read(const std::string& name) override;
        void Replace(const std::string& name, std::string_view text) override { _files[name] = text; }
        void Append(const std::string& name, std::string_view text) override { _files[name] += text; }
        void Rename(const std::string& name, const std::string& newName) override;

    private:
        std::map<std::string, std::string> _files;
    };

    void Write(Engine::LogLevel level, std::string_view message);

    MemoryStorage _storage;
    Engine::CurlWebClient _web;
    Engine::SystemCalendar _calendar;
    int _errorCount = 0;
    Engine::Application _application;
};

} // namespace Tamberlo
