/*
 * Keeps the state of a fixed set of sound channels and tells a device when to start, stop, pause
 * or change volume. Calls act on the device at once, but completions are only queued by finish(),
 * and update() runs them at its end. update() also sets the clock that fades and starts are
 * measured against, so fades move only while it is called. Volume belongs to the channel, not to
 * the sound, and carries over to the next one played there.
 */
#include "platform/audio/audio.h"

#include <algorithm>

namespace platform {

// One slot more than there are channels, so a channel number is its own index and slot 0 stays
// unused. The name table likewise starts with an empty entry for id 0.
Audio::Audio(AudioDevice& device) : device_(device), channels_(channelCount + 1), soundNames_(1) {}

Audio::Channel& Audio::at(int channel) { return channels_.at(static_cast<std::size_t>(channel)); }
const Audio::Channel& Audio::at(int channel) const { return channels_.at(static_cast<std::size_t>(channel)); }

// A number outside 0 to channelCount is ignored, so the public calls built on this need no check
// of their own.
template <typename Fn>
void Audio::each(int channel, Fn fn) {
    if (channel == 0) {
        for (int c = 1; c <= channelCount; ++c) fn(c, at(c));
    } else if (valid(channel)) {
        fn(channel, at(channel));
    }
}

namespace {
// Grows the table to fit the id: id 5 on a table of one entry makes it six long, with empty names
// between.
SoundId remember(std::vector<std::string>& names, SoundId id, const std::string& file) {
    if (id <= 0) return 0;
    if (names.size() <= static_cast<std::size_t>(id)) names.resize(static_cast<std::size_t>(id) + 1);
    names[static_cast<std::size_t>(id)] = file;
    return id;
}
}  // namespace

SoundId Audio::loadSound(const std::string& file) {
    return remember(soundNames_, device_.load(file, false), file);
}

SoundId Audio::loadStream(const std::string& file) {
    return remember(soundNames_, device_.load(file, true), file);
}

int Audio::play(SoundId sound, PlayOptions options) {
    int channel = options.channel != 0 ? options.channel : findFreeChannel(reserved_ + 1);
    if (!valid(channel) || sound <= 0) return 0;
    Channel& c = at(channel);
    // This must come before the new callback is stored: finish() moves the old one into the queue,
    // and it would be lost if overwritten first.
    if (c.playing) {
        device_.stop(channel);
        finish(channel, false);
    }
    c.sound = sound;
    c.playing = true;
    c.paused = false;
    c.fading = false;
    c.onComplete = std::move(options.onComplete);
    device_.setVolume(channel, c.volume);
    device_.start(channel, sound, options.loops, now_);
    return channel;
}

// Touches no device, so a caller ending a sound early stops the device itself. The volume is left
// as it is.
void Audio::finish(int channel, bool completed) {
    Channel& c = at(channel);
    c.playing = false;
    c.paused = false;
    c.fading = false;
    c.stopAtFadeEnd = false;
    c.sound = 0;
    if (c.onComplete) pending_.emplace_back(std::move(c.onComplete), completed);
    c.onComplete = nullptr;
}

void Audio::stop(int channel) {
    each(channel, [this](int n, Channel& c) {
        if (!c.playing) return;
        device_.stop(n);
        finish(n, false);
    });
}

void Audio::pause(int channel) {
    each(channel, [this](int n, Channel& c) {
        if (!c.playing || c.paused) return;
        c.paused = true;
        device_.pause(n, now_);
    });
}

void Audio::resume(int channel) {
    each(channel, [this](int n, Channel& c) {
        if (!c.playing || !c.paused) return;
        c.paused = false;
        device_.resume(n, now_);
    });
}

void Audio::rewind(SoundId sound) {
    if (sound > 0) device_.rewind(sound);
}

void Audio::reserveChannels(int n) { reserved_ = std::clamp(n, 0, channelCount); }

int Audio::findFreeChannel(int from) const {
    // With 4 channels reserved, a search from 2 starts at 5.
    for (int c = std::max({from, 1, reserved_ + 1}); c <= channelCount; ++c) {
        if (!at(c).playing) return c;
    }
    return 0;
}

bool Audio::isPlaying(int channel) const { return valid(channel) && at(channel).playing; }

void Audio::setVolume(int channel, float volume) {
    float v = std::clamp(volume, 0.f, 1.f);
    each(channel, [this, v](int n, Channel& c) {
        c.volume = v;
        // During a fade-out the volume set here lasts only until the next update(), which goes on
        // from the fade's own start value.
        if (!c.stopAtFadeEnd) c.fading = false;
        device_.setVolume(n, v);
    });
}

float Audio::volume(int channel) const { return valid(channel) ? at(channel).volume : 0.f; }

void Audio::fade(int channel, float to, double ms) {
    float target = std::clamp(to, 0.f, 1.f);
    each(channel, [this, target, ms](int, Channel& c) {
        c.fading = true;
        c.stopAtFadeEnd = false;
        c.fadeFrom = c.volume;
        c.fadeTo = target;
        c.fadeStart = now_;
        c.fadeTime = std::max(ms, 0.0);
    });
}

void Audio::fadeOut(int channel, double ms) {
    each(channel, [this, ms](int, Channel& c) {
        // An idle channel is skipped, or its volume would sink to 0 and silence the next sound on
        // it.
        if (!c.playing) return;
        c.fading = true;
        c.stopAtFadeEnd = true;
        c.fadeFrom = c.volume;
        c.fadeTo = 0;
        c.fadeStart = now_;
        c.fadeTime = std::max(ms, 0.0);
    });
}

std::vector<ChannelState> Audio::channels() const {
    std::vector<ChannelState> out;
    for (int n = 1; n <= channelCount; ++n) {
        const Channel& c = at(n);
        std::string name = c.playing && static_cast<std::size_t>(c.sound) < soundNames_.size()
                               ? soundNames_[static_cast<std::size_t>(c.sound)]
                               : std::string();
        out.push_back({n, c.playing, c.paused, c.volume, name});
    }
    return out;
}

void Audio::update(double nowMs) {
    now_ = nowMs;
    // Sounds that played to their end first: a natural end in this frame beats a fade that ends with it.
    for (int n : device_.finishedChannels(now_)) {
        // A channel already stopped here is passed over, so its completion is not queued again.
        // finish() also clears the fade, so the loop below skips the channel.
        if (valid(n) && at(n).playing) finish(n, true);
    }
    for (int n = 1; n <= channelCount; ++n) {
        Channel& c = channels_[static_cast<std::size_t>(n)];
        if (!c.fading) continue;
        double p = c.fadeTime <= 0 ? 1 : std::clamp((now_ - c.fadeStart) / c.fadeTime, 0.0, 1.0);
        // Absorbs rounding, so a fade due to end in this step does end in it. A fade from 1 to 0.2
        // over 1000 ms stands at 0.6 after 500 ms.
        if (now_ + 1e-6 >= c.fadeStart + c.fadeTime) p = 1;
        c.volume = c.fadeFrom + (c.fadeTo - c.fadeFrom) * static_cast<float>(p);
        device_.setVolume(n, c.volume);
        if (p < 1) continue;
        c.fading = false;
        if (c.stopAtFadeEnd) {
            c.volume = 0;
            if (c.playing) {
                device_.stop(n);
                finish(n, false);
            }
        }
    }
    // Callbacks may play or stop sounds; what they cause is reported in the next step.
    auto ready = std::move(pending_);
    // A moved-from vector has no promised content, so it is emptied before callbacks add to it.
    pending_.clear();
    for (auto& [fn, completed] : ready) fn(completed);
}

}  // namespace platform
