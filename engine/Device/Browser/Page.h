#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

// What the web page does for the game. The functions are written in Page.js.
extern "C"
{
    bool PageIsTouchDevice();
    /// A lower-case code, such as "es".
    char* PageLanguage();
    /// What a notch covers of the "left", "bottom", "right" or "top" edge, in points.
    float PageInset(const char* edge);
    bool PageOpen(const char* address);
    /// The asset files that are still downloading as the game starts, as a JSON array of paths such as
    /// "Sounds/Music.wav".
    char* PageArrivingFiles();
    /// The pack of the files that the game starts on, which the page gives only once; see `AssetPack`.
    char* PageTakeAssets(std::size_t* size);

    /// Tells the page that `done` of the start's `steps` are done, the last of which are the game's first frames, and
    /// a share of a step counts the pictures of its first screen that it has drawn.
    void PageStarting(double done, int steps);
    /// Uncovers the game. From now on the page calls the functions that Browser.cpp exports, with this session.
    void PageStarted(void* session);
    /// Covers the game with the news that it cannot go on.
    void PageFailed();

    /// Whether the browser keeps no storage at all for the page, so that every item is refused.
    bool PageIsStorageRefused();
    /// Each returns the reason why the browser refused, or null. A missing item reads as null.
    char* PageReadItem(const char* name, char** text);
    char* PageWriteItem(const char* name, const char* text, std::size_t size);
    char* PageRemoveItem(const char* name);

    /// Starts a request and returns its number. Without a body it is a GET.
    int PageSend(const char* url, const char* body, std::size_t size, const char* contentType, float timeout,
                 std::size_t maxBytes);
    /// Null while the request runs; then its outcome as JSON.
    char* PageResponse(int request);
    /// Forgets a request, and gives it up if it still runs.
    void PageAbandon(int request);
}

namespace Engine
{

/// Copies and frees a text that the page has returned.
inline std::optional<std::string> TakeText(char* text)
{
    const std::unique_ptr<char, void (*)(void*)> owner(text, std::free);
    return text ? std::optional<std::string>(text) : std::nullopt;
}

} // namespace Engine
