/*
 * Simulates playback as arithmetic on times the caller passes in: each channel holds an end time,
 * and nothing is played. Starting sets that end, a pause followed by a resume pushes it later, and
 * finishedChannels hands over the channels whose end has come. Start, stop, pause and resume each
 * drop the cached soonest end, so the next query scans the channels again.
 */
#include "platform/headless/headless.h"

#include <algorithm>
#include <limits>

namespace platform {

// The id is the index into files_ and present_, which grow together. Both begin with a blank
// entry, so the first load returns 1 and an id of 0 or below means no sound.
SoundId SimulatedAudioDevice::load(const std::string& file, bool) {
    files_.push_back(file);
    std::error_code ignored;
    // The error_code overload turns a failed lookup into false instead of an exception.
    present_.push_back(!assetsDir.empty() && std::filesystem::is_regular_file(assetsDir / file, ignored));
    return static_cast<SoundId>(files_.size() - 1);
}

bool SimulatedAudioDevice::isMissing(SoundId sound) const {
    if (sound <= 0 || static_cast<std::size_t>(sound) >= files_.size()) return true;
    const auto index = static_cast<std::size_t>(sound);
    return !present_[index] && !lengths.contains(files_[index]);
}

double SimulatedAudioDevice::lengthMs(SoundId sound) const {
    if (sound <= 0 || static_cast<std::size_t>(sound) >= files_.size()) return 0;
    auto it = lengths.find(files_[static_cast<std::size_t>(sound)]);
    return it != lengths.end() ? it->second : defaultLengthMs;
}

// The reference holds only until a higher channel number makes the vector grow.
SimulatedAudioDevice::Playing& SimulatedAudioDevice::slot(int channel) {
    if (channel < 0) return noChannel_ = Playing{};  // no channel: nothing of it is kept
    if (static_cast<std::size_t>(channel) >= channels_.size()) channels_.resize(channel + 1);
    return channels_[static_cast<std::size_t>(channel)];
}

// At 500 ms, a 1000 ms sound with loops 2 plays three times and ends at 3500. The channel keeps
// the volume it had.
void SimulatedAudioDevice::start(int channel, SoundId sound, int loops, double nowMs) {
    Playing& p = slot(channel);
    p.sound = sound;
    p.pausedAt = -1;
    p.loops = loops;
    p.active = true;
    // Its length as it is now; a loop for ever has no end.
    p.endsAt = loops < 0 ? std::numeric_limits<double>::infinity() : nowMs + lengthMs(sound) * (loops + 1);
    soonestEnd_.reset();
}

void SimulatedAudioDevice::stop(int channel) {
    slot(channel).active = false;
    soonestEnd_.reset();
}

void SimulatedAudioDevice::pause(int channel, double nowMs) {
    Playing& p = slot(channel);
    if (p.active && p.pausedAt < 0) p.pausedAt = nowMs;
    soonestEnd_.reset();
}

void SimulatedAudioDevice::resume(int channel, double nowMs) {
    Playing& p = slot(channel);
    if (p.active && p.pausedAt >= 0) {
        // An end at 1000, paused at 400 and resumed at 900, moves to 1500.
        p.endsAt += nowMs - p.pausedAt;
        p.pausedAt = -1;
    }
    soonestEnd_.reset();
}

void SimulatedAudioDevice::setVolume(int channel, float volume) { slot(channel).volume = volume; }

// Asked every frame: until the soonest end nothing is looked at.
std::vector<int> SimulatedAudioDevice::finishedChannels(double nowMs) {
    std::vector<int> done;
    // The small allowance covers rounding in summed frame times, which may fall just short of an
    // end.
    if (soonestEnd_ && nowMs + 1e-6 < *soonestEnd_) return done;
    double soonest = std::numeric_limits<double>::infinity();
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        Playing& p = channels_[channel];
        // A paused sound is left out of the soonest end; resume clears the cache, which brings it
        // back in.
        if (!p.active || p.pausedAt >= 0) continue;
        if (nowMs + 1e-6 >= p.endsAt) {
            p.active = false;
            done.push_back(static_cast<int>(channel));
        } else {
            soonest = std::min(soonest, p.endsAt);
        }
    }
    soonestEnd_ = soonest;
    return done;
}

float SimulatedAudioDevice::deviceVolume(int channel) const {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) return 1.f;
    return channels_[static_cast<std::size_t>(channel)].volume;
}

HeadlessBackend::HeadlessBackend(std::filesystem::path assetsDir) : images_(std::move(assetsDir)) {
    audio_.assetsDir = images_.assetsDir();
}

}  // namespace platform
