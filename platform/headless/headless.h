// The test backend: a virtual clock, no window, simulated sound timing, deterministic text metrics (or the
// real fonts', when given).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace platform {

// Sounds that last as long as the test says (or defaultLengthMs), on the virtual clock.
class SimulatedAudioDevice : public AudioDevice {
public:
    double defaultLengthMs = 1000;
    std::map<std::string, double> lengths;  // by file name, set by tests; read as a sound starts
    std::filesystem::path assetsDir;        // where a sound without a length given is looked up, once

    SoundId load(const std::string& file, bool stream) override;
    double lengthMs(SoundId sound) const override;
    // Missing: no length given and no file of that name in the assets folder.
    bool isMissing(SoundId sound) const override;
    void start(int channel, SoundId sound, int loops, double nowMs) override;
    void stop(int channel) override;
    void pause(int channel, double nowMs) override;
    void resume(int channel, double nowMs) override;
    void setVolume(int channel, float volume) override;
    void rewind(SoundId) override {}
    std::vector<int> finishedChannels(double nowMs) override;

    float deviceVolume(int channel) const;

private:
    struct Playing {
        SoundId sound = 0;
        double endsAt = 0, pausedAt = -1;
        int loops = 0;
        float volume = 1;
        bool active = false;
    };
    std::vector<std::string> files_{""};
    std::vector<bool> present_{false};  // by sound: its file was there when it was loaded
    Playing& slot(int channel);
    std::vector<Playing> channels_;  // by channel number
    Playing noChannel_;
    std::optional<double> soonestEnd_;  // of the sounds playing, known since the last change
};

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(std::filesystem::path assetsDir = "assets");

    ImageLibrary& images() override { return images_; }
    TextMetrics& textMetrics() override { return realMetrics_ ? *realMetrics_ : metrics_; }
    // Lays text out with other metrics (the real fonts' in scripted play, so that a screenshot wraps as the
    // window does) in place of the stand-in. Before the engine is made; they must outlive the backend.
    void useTextMetrics(TextMetrics& metrics) { realMetrics_ = &metrics; }
    AudioDevice& audioDevice() override { return audio_; }
    void pollEvents(Engine&) override {}
    double now() const override { return now_; }
    void advanceClock(double ms) override { now_ += ms; }
    void present(Group&) override {}
    // Set a drawing function (the desktop backend's off-screen renderer) to make screenshots work headless.
    std::function<bool(Group&, const std::filesystem::path&)> screenshotter;
    bool screenshot(Group& root, const std::filesystem::path& file) override {
        return screenshotter ? screenshotter(root, file) : false;
    }

    SimulatedAudioDevice& simulatedAudio() { return audio_; }

private:
    ImageLibrary images_;
    FixedTextMetrics metrics_;
    TextMetrics* realMetrics_ = nullptr;
    SimulatedAudioDevice audio_;
    double now_ = 0;
};

}  // namespace platform
