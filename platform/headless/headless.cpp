#include "platform/headless/headless.h"

namespace platform {

SoundId SimulatedAudioDevice::load(const std::string& file, bool) {
    files_.push_back(file);
    std::error_code ignored;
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

void SimulatedAudioDevice::start(int channel, SoundId sound, int loops, double nowMs) {
    Playing& p = channels_[channel];
    p.sound = sound;
    p.startedAt = nowMs;
    p.pausedAt = -1;
    p.loops = loops;
    p.active = true;
}

void SimulatedAudioDevice::stop(int channel) { channels_[channel].active = false; }

void SimulatedAudioDevice::pause(int channel, double nowMs) {
    Playing& p = channels_[channel];
    if (p.active && p.pausedAt < 0) p.pausedAt = nowMs;
}

void SimulatedAudioDevice::resume(int channel, double nowMs) {
    Playing& p = channels_[channel];
    if (p.active && p.pausedAt >= 0) {
        p.startedAt += nowMs - p.pausedAt;
        p.pausedAt = -1;
    }
}

void SimulatedAudioDevice::setVolume(int channel, float volume) { channels_[channel].volume = volume; }

std::vector<int> SimulatedAudioDevice::finishedChannels(double nowMs) {
    std::vector<int> done;
    for (auto& [channel, p] : channels_) {
        if (!p.active || p.pausedAt >= 0 || p.loops < 0) continue;
        double end = p.startedAt + lengthMs(p.sound) * (p.loops + 1);
        if (nowMs + 1e-6 >= end) {
            p.active = false;
            done.push_back(channel);
        }
    }
    return done;
}

float SimulatedAudioDevice::deviceVolume(int channel) const {
    auto it = channels_.find(channel);
    return it != channels_.end() ? it->second.volume : 1.f;
}

HeadlessBackend::HeadlessBackend(std::filesystem::path assetsDir) : images_(std::move(assetsDir)) {
    audio_.assetsDir = images_.assetsDir();
}

}  // namespace platform
