// Sound through SDL_mixer. Our channels 1..32 are mixer channels 0..31, music included: tracks are decoded
// into chunks like effects, so volumes, fades (the Audio model's) and completions work alike on every
// channel. Sounds whose file is missing or unreadable, and every sound when no audio device opens, play
// silence on simulated timing, so their channels still finish on time.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/headless/headless.h"

namespace platform {

class SdlAudioDevice : public AudioDevice {
  public:
    // open false: silent timing only (tests, or a machine without sound), until openDevice() is called.
    explicit SdlAudioDevice(std::filesystem::path assetsDir, bool open = true);
    // Opens the sound card (else sounds stay silent). It may run on another thread, after SDL's events are
    // started, while nothing else uses this device: the window opens meanwhile.
    void openDevice();
    // Loads SDL_mixer, which openDevice() needs, ahead of it: on any thread, before SDL is started too.
    static void loadLibrary();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool hasDevice() const { return open_; }
    // The length of a missing sound.
    void setSilentLength(double ms) { silent_.defaultLengthMs = ms; }

    SoundId load(const std::string& file, bool stream) override;
    double lengthMs(SoundId sound) const override;
    bool isMissing(SoundId sound) const override;
    void start(int channel, SoundId sound, int loops, double nowMs) override;
    void stop(int channel) override;
    void pause(int channel, double nowMs) override;
    void resume(int channel, double nowMs) override;
    void setVolume(int channel, float volume) override;
    void rewind(SoundId sound) override;
    std::vector<int> finishedChannels(double nowMs) override;

  private:
    struct Sound {
        std::string file;
        bool stream = false;
        bool tried = false;  // decoding was attempted (music is decoded when first needed)
        Mix_Chunk* chunk = nullptr;
        SoundId silent = 0;  // its stand-in on the simulated device
    };
    struct Channel {
        SoundId sound = 0;
        int loops = 0;
        bool real = false;  // on the mixer, else on the simulated device
    };
    Sound* find(SoundId sound);
    const Sound* find(SoundId sound) const;
    Mix_Chunk* chunk(Sound& sound);
    static bool valid(int channel) { return channel >= 1 && channel <= Audio::channelCount; }
    void halt(int channel);

    std::filesystem::path assetsDir_;
    bool open_ = false;
    bool subsystemHeld_ = false;  // audio started but no device opened: let go at the end, not at start
    std::vector<Sound> sounds_;
    std::array<Channel, Audio::channelCount + 1> channels_{};
    SimulatedAudioDevice silent_;
};

}  // namespace platform
