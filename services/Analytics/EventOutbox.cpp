#include "services/Analytics/EventOutbox.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Device/Calendar.h"
#include "engine/Device/IStorage.h"
#include "engine/Device/IWebClient.h"

#include <fmt/format.h>

namespace Services
{
namespace
{

constexpr std::size_t BatchBytes = 32 << 10;
/// Seconds between batches. Each failure in a row doubles it, up to about five minutes.
constexpr int PostInterval = 10;
constexpr int MostDoublings = 5;

/// The length of the fewest whole lines that make up at least `size` bytes, or of all there are.
std::size_t WholeLines(const std::string& lines, std::size_t size)
{
    const std::size_t end = lines.find('\n', size - 1);
    return end == std::string::npos ? lines.size() : end + 1;
}

} // namespace

EventOutbox::EventOutbox(const OutboxContext& context, std::string fileName, std::string url)
    : _context(context), _fileName(std::move(fileName)), _url(std::move(url))
{
    try
    {
        _isNew = !_context.storage.Exists(_fileName);
        // A kill in the middle of a write leaves half a line, which must not be glued to the next.
        const std::string text = _context.storage.Read(_fileName).value_or("");
        _lines = text.substr(0, text.rfind('\n') + 1);
        _isFileCurrent = _lines.size() == text.size();
    }
    catch (const Engine::StorageError& error)
    {
        Warn(error);
    }
}

void EventOutbox::Add(Engine::Json event)
{
    event["time"] = _context.calendar.Now().ToString();
    const std::string line = event.Dump() + '\n';
    _lines += line;
    _isNew = false;
    if (_lines.size() > MaxBytes)
    {
        // A batch that is on its way is among the lines that go.
        _request.Reset();
        _isPosting = false;
        _lines.erase(0, WholeLines(_lines, _lines.size() - MaxBytes / 2));
        _isFileCurrent = false;
    }
    Store(line);
}

void EventOutbox::Tick()
{
    if (!_url.empty() && !_lines.empty() && !_isPosting && _context.time.realNow >= _nextPostTime)
        Post();
}

void EventOutbox::Post()
{
    const std::size_t size = WholeLines(_lines, BatchBytes);
    _isPosting = true;
    _request =
        _context.web.Send({.url = _url, .body = _lines.substr(0, size), .contentType = "application/x-ndjson"},
                          [this, size](const Engine::WebResponse& response) { OnPosted(size, response.Succeeded()); });
}

void EventOutbox::OnPosted(std::size_t batchSize, bool succeeded)
{
    _isPosting = false;
    _failuresInARow = succeeded ? 0 : std::min(_failuresInARow + 1, MostDoublings);
    _nextPostTime = _context.time.realNow + (PostInterval << _failuresInARow);
    if (!succeeded)
        return;

    _lines.erase(0, batchSize);
    _isFileCurrent = false;
    Store();
}

void EventOutbox::Store(std::string_view newLine)
{
    try
    {
        if (std::exchange(_isFileCurrent, false))
            _context.storage.Append(_fileName, newLine);
        else
            _context.storage.Replace(_fileName, _lines);
        _isFileCurrent = true;
    }
    catch (const Engine::StorageError& error)
    {
        Warn(error);
    }
}

void EventOutbox::Warn(const Engine::StorageError& error)
{
    if (!std::exchange(_hasWarned, true))
        _context.log.Warning(fmt::format("Analytics events may not survive a restart: {}", error.what()));
}

} // namespace Services
