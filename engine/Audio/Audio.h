#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Core/Signal.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine
{

struct AudioClip;
class Log;
class Speaker;

/// How and where a sound is heard.
struct Playback
{
    /// From 0 to 1.
    float volume = 1;
    bool loop = false;
    /// None for a flat sound, which is the same wherever the listener is.
    std::optional<Vec3> position;
    /// Metres within which it has its full volume, and beyond which it is silent.
    float minDistance = 8;
    float maxDistance = 30;
};

/// Names a sound that was started. It reads as not playing once the sound has ended, stopped or been crowded out.
struct Voice
{
    std::uint64_t id = 0;
};

/// Everything that sounds. It keeps the same books with a speaker and without, so the game plays alike either way.
class Audio
{
public:
    /// With `audible` it opens the sound device, at once or, with `opensLater`, at `OpenDevice`; if there is none it
    /// warns once and stays silent.
    Audio(const Log& log, bool audible, bool opensLater = false);
    ~Audio();

    /// Opens the sound device of an audio that was to open it later, where the loops that play meanwhile start.
    void OpenDevice();

    /// The clip must outlive this. When every channel is busy, the faintest sound that is not a loop gives way. A clip
    /// that has not come yet is not heard, as it would come out of its moment, but a loop starts once it has come.
    Voice Play(const AudioClip& clip, const Playback& playback = {});
    void PlayAtPoint(const AudioClip& clip, Vec3 position, float volume);
    void Change(Voice voice, const Playback& playback);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;

    const Pose& Listener() const { return _listener; }
    void SetListener(const Pose& listener) { _listener = listener; }
    /// The left and right gains of a playback, where the listener now is.
    Vec2 GainsOf(const Playback& playback) const;

    void SetPaused(bool isPaused);
    /// Sounds go on while the game is paused, so these are real seconds.
    void Update(float realDelta);

    /// Raised for each sound as it starts.
    const Signal<AudioClip, Playback>& OnPlayed() const { return _onPlayed; }

private:
    struct Channel
    {
        /// 0 once its sound has ended or has been stopped.
        std::uint64_t voice = 0;
        Playback playback;
        /// Seconds until the channel is free, unless it loops.
        float remaining = 0;
        /// A loop whose clip has not come yet, or that waits for the device to open.
        const AudioClip* awaited = nullptr;

        bool IsFree() const { return remaining <= 0 && !playback.loop; }
    };

    /// The clip itself, or what came in place of one that was on its way; none while it still is.
    const AudioClip* Arrived(const AudioClip& clip);
    void StartAwaited(std::size_t index);
    std::optional<std::size_t> ChannelOf(Voice voice) const;
    std::optional<std::size_t> ChannelForNewSound() const;

    const Log& _log;
    std::unique_ptr<Speaker> _speaker;
    /// Until `OpenDevice`, of an audio that is to open one then.
    bool _isDeviceAwaited = false;
    std::vector<Channel> _channels;
    std::unordered_map<const AudioClip*, std::unique_ptr<AudioClip>> _arrived;
    std::uint64_t _lastVoice = 0;
    bool _isPaused = false;
    Pose _listener;
    Signal<AudioClip, Playback> _onPlayed;
};

} // namespace Engine
