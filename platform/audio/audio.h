// Sound: numbered channels (1 to channelCount), reserved channels, volumes, fades, completions.
//
// The channel model lives here, once, for every backend; a backend (AudioDevice) only starts, stops
// and sets volumes, and reports which channels finished on their own. A completion tells a sound
// that played to its end (completed = true) from one that was stopped or faded out (false).
// All callbacks run on the main thread, during the engine's audio step.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using SoundId = int;  // 0 = none

// The backend's side. Sound names are file paths relative to the assets folder.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Loads a sound (stream for music); a missing file gives a silent sound of lengthMs(…) length.
    virtual SoundId load(const std::string& file, bool stream) = 0;
    // Length of one pass in ms (missing sounds report a default length, so channel timing holds).
    virtual double lengthMs(SoundId sound) const = 0;
    // Whether the sound's file is missing (or cannot be decoded), so that it would only play silence.
    virtual bool isMissing(SoundId) const { return false; }
    virtual void start(int channel, SoundId sound, int loops, double nowMs) = 0;  // loops: -1 for ever
    virtual void stop(int channel) = 0;
    virtual void pause(int channel, double nowMs) = 0;
    virtual void resume(int channel, double nowMs) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    virtual void rewind(SoundId sound) = 0;
    // Channels whose sound ended by itself since the last call.
    virtual std::vector<int> finishedChannels(double nowMs) = 0;
};

struct PlayOptions {
    int channel = 0;  // 0: the lowest free unreserved channel
    int loops = 0;    // extra passes; -1 for ever
    std::function<void(bool completed)> onComplete = nullptr;
};

struct ChannelState {
    int number = 0;
    bool playing = false;
    bool paused = false;
    float volume = 1;
    std::string sound;  // file name, "" when idle
};

class Audio {
public:
    static constexpr int channelCount = 32;
    explicit Audio(AudioDevice& device);

    SoundId loadSound(const std::string& file);
    SoundId loadStream(const std::string& file);
    // Plays on the given or the lowest free channel; returns the channel, or 0 when none is free.
    // A channel that is playing is stopped first (its completion: false); a fade on it ends.
    int play(SoundId sound, PlayOptions options = {});
    void stop(int channel);    // 0 = every channel
    void pause(int channel);   // 0 = every channel; a paused channel is still taken
    void resume(int channel);  // 0 = every channel
    void rewind(SoundId sound);
    // Whether the sound's file is missing: it plays silence of a default length.
    bool isMissing(SoundId sound) const { return sound <= 0 || device_.isMissing(sound); }

    // The first n channels are kept for named use: play() never picks them by itself.
    void reserveChannels(int n);
    int reservedChannels() const { return reserved_; }
    // The lowest channel from `from` on that is neither playing nor reserved; 0 when none.
    int findFreeChannel(int from = 1) const;
    bool isPlaying(int channel) const;

    // 0 = every channel. Ends a fade to a volume; a fade-out goes on (it ends by stopping).
    void setVolume(int channel, float volume);
    float volume(int channel) const;
    // Moves a channel's volume from its present value to `to` over ms, stepped each frame (0 = every channel).
    void fade(int channel, float to, double ms);
    // Fades to 0 over ms, then stops the channel (completion: false); its volume stays 0. Only a playing
    // channel fades out (0 = every playing channel).
    void fadeOut(int channel, double ms);

    std::vector<ChannelState> channels() const;
    void update(double nowMs);
    void setNow(double nowMs) { now_ = nowMs; }

private:
    struct Channel {
        SoundId sound = 0;
        bool playing = false, paused = false;
        float volume = 1;
        // fade
        bool fading = false, stopAtFadeEnd = false;
        float fadeFrom = 1, fadeTo = 1;
        double fadeStart = 0, fadeTime = 0;
        std::function<void(bool)> onComplete;
    };
    bool valid(int channel) const { return channel >= 1 && channel <= channelCount; }
    Channel& at(int channel);
    const Channel& at(int channel) const;
    // Runs fn for the channel, or for every channel when it is 0.
    template <typename Fn>
    void each(int channel, Fn fn);
    void finish(int channel, bool completed);

    AudioDevice& device_;
    std::vector<Channel> channels_;
    // Completions waiting for the next audio step, in the order they happened.
    std::vector<std::pair<std::function<void(bool)>, bool>> pending_;
    std::vector<std::string> soundNames_;  // by SoundId
    int reserved_ = 0;
    double now_ = 0;
};

}  // namespace platform
