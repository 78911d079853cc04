#pragma once

#include "engine/Core/Json.h"
#include "engine/Core/Signal.h"

namespace Engine
{
class ICalendar;
class IStorage;
class IWebClient;
class Log;
struct StorageError;
struct Time;
} // namespace Engine

namespace Services
{

/// What an outbox needs of the device.
struct OutboxContext
{
    Engine::IStorage& storage;
    Engine::IWebClient& web;
    const Engine::ICalendar& calendar;
    const Engine::Time& time;
    const Engine::Log& log;
};

/// Events waiting to be sent, one JSON object a line in a file of the player's. They are posted oldest first, a batch
/// of lines at a time, and leave the file only once the server has taken them: an event may arrive twice, but is lost
/// only when the file is full.
class EventOutbox
{
public:
    /// When the file would grow past this, its older half is dropped.
    static constexpr std::size_t MaxBytes = 256 << 10;

    /// With an empty `url` nothing is ever posted.
    EventOutbox(const OutboxContext& context, std::string fileName, std::string url);

    /// Whether no event has ever been added on this device.
    bool IsNew() const { return _isNew; }

    /// Adds the local time to the event, as "time", and stores it.
    void Add(Engine::Json event);

    /// Posts a batch when one is due; call it every frame.
    void Tick();

private:
    void Post();
    void OnPosted(std::size_t batchSize, bool succeeded);
    void Store(std::string_view newLine = {});
    void Warn(const Engine::StorageError& error);

    OutboxContext _context;
    std::string _fileName;
    std::string _url;

    /// Whole lines only.
    std::string _lines;
    /// Whether the file holds just those, so that the next one can be appended.
    bool _isFileCurrent = true;
    bool _isNew = false;
    bool _hasWarned = false;

    Engine::Subscription _request;
    bool _isPosting = false;
    double _nextPostTime = 0;
    int _failuresInARow = 0;
};

} // namespace Services
