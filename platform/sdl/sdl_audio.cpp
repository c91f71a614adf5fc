#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <system_error>

#include "platform/sdl/loaded_library.h"

namespace platform {

namespace {

constexpr int mixerChannels = Audio::channelCount;

// SDL_mixer is loaded when the sound card is opened, on that thread, not with the game: with the decoders
// it brings it is fourteen libraries more.
struct MixerLibrary {
    decltype(&::Mix_Init) Mix_Init = nullptr;
    decltype(&::Mix_Quit) Mix_Quit = nullptr;
    decltype(&::Mix_OpenAudio) Mix_OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) Mix_QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
    decltype(&::Mix_ChannelFinished) Mix_ChannelFinished = nullptr;
    decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) Mix_PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
    decltype(&::Mix_Pause) Mix_Pause = nullptr;
    decltype(&::Mix_Resume) Mix_Resume = nullptr;
    decltype(&::Mix_Paused) Mix_Paused = nullptr;
    decltype(&::Mix_Volume) Mix_Volume = nullptr;
};

// Loaded once, from any thread; null when the library or one of its functions is missing.
const MixerLibrary* loadMixer() {
    static const MixerLibrary* loaded = []() -> const MixerLibrary* {
        static MixerLibrary m;
        const bool complete = loadLibraryFunctions(
            "libSDL2_mixer-2.0.so.0",
            {CREEK_LIBRARY_FUNCTION(m, Mix_Init), CREEK_LIBRARY_FUNCTION(m, Mix_Quit),
             CREEK_LIBRARY_FUNCTION(m, Mix_OpenAudio), CREEK_LIBRARY_FUNCTION(m, Mix_CloseAudio),
             CREEK_LIBRARY_FUNCTION(m, Mix_QuerySpec), CREEK_LIBRARY_FUNCTION(m, Mix_AllocateChannels),
             CREEK_LIBRARY_FUNCTION(m, Mix_ChannelFinished), CREEK_LIBRARY_FUNCTION(m, Mix_LoadWAV_RW),
             CREEK_LIBRARY_FUNCTION(m, Mix_FreeChunk), CREEK_LIBRARY_FUNCTION(m, Mix_PlayChannelTimed),
             CREEK_LIBRARY_FUNCTION(m, Mix_HaltChannel), CREEK_LIBRARY_FUNCTION(m, Mix_Pause),
             CREEK_LIBRARY_FUNCTION(m, Mix_Resume), CREEK_LIBRARY_FUNCTION(m, Mix_Paused),
             CREEK_LIBRARY_FUNCTION(m, Mix_Volume)},
            "sounds play silently");
        return complete ? &m : nullptr;
    }();
    return loaded;
}

// Only called once the device is open, which needed the library.
const MixerLibrary& mix() { return *loadMixer(); }

// SDL_mixer's "channel finished" callback carries no user data and runs on the mixer's thread, so the
// channels it reports wait here for the main thread. Only one device holds the mixer at a time.
struct FinishedQueue {
    std::mutex mutex;
    std::vector<std::pair<int, unsigned>> finished;  // mixer channel, its playback's generation
    std::array<std::atomic<unsigned>, mixerChannels> generation{};
    std::array<std::atomic<bool>, mixerChannels> halting{};  // stopped by us: not a completion
};

FinishedQueue& finishedQueue() {
    static FinishedQueue queue;
    return queue;
}

std::atomic<bool>& mixerTaken() {
    static std::atomic<bool> taken{false};
    return taken;
}

void onChannelFinished(int mixChannel) {
    if (mixChannel < 0 || mixChannel >= mixerChannels) return;
    FinishedQueue& q = finishedQueue();
    if (q.halting[mixChannel]) return;
    std::lock_guard lock(q.mutex);
    q.finished.emplace_back(mixChannel, q.generation[mixChannel].load());
}

}  // namespace

void SdlAudioDevice::loadLibrary() { loadMixer(); }

SdlAudioDevice::SdlAudioDevice(std::filesystem::path assetsDir, bool open)
    : assetsDir_(std::move(assetsDir)) {
    if (open) openDevice();
}

void SdlAudioDevice::openDevice() {
    if (open_ || subsystemHeld_ || mixerTaken().exchange(true)) return;
    if (!loadMixer()) {
        mixerTaken() = false;
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("no audio, sounds play silently: %s", SDL_GetError());
        mixerTaken() = false;
        return;
    }
    mix().Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mix().Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_Log("no audio device, sounds play silently: %s", SDL_GetError());
        mix().Mix_Quit();
        // Stopping SDL's audio now would wait on its device-watching thread (a tenth of a second on a
        // machine without sound) before the first frame: it is stopped with the device instead.
        subsystemHeld_ = true;
        mixerTaken() = false;
        return;
    }
    mix().Mix_AllocateChannels(mixerChannels);
    {
        std::lock_guard lock(finishedQueue().mutex);
        finishedQueue().finished.clear();
    }
    mix().Mix_ChannelFinished(onChannelFinished);
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (subsystemHeld_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (!open_) return;
    mix().Mix_ChannelFinished(nullptr);
    mix().Mix_HaltChannel(-1);
    for (Sound& s : sounds_)
        if (s.chunk) mix().Mix_FreeChunk(s.chunk);
    mix().Mix_CloseAudio();
    mix().Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerTaken() = false;
}

SdlAudioDevice::Sound* SdlAudioDevice::find(SoundId sound) {
    return sound >= 1 && static_cast<std::size_t>(sound) <= sounds_.size() ? &sounds_[sound - 1] : nullptr;
}

const SdlAudioDevice::Sound* SdlAudioDevice::find(SoundId sound) const {
    return sound >= 1 && static_cast<std::size_t>(sound) <= sounds_.size() ? &sounds_[sound - 1] : nullptr;
}

Mix_Chunk* SdlAudioDevice::chunk(Sound& sound) {
    if (sound.tried || !open_) return sound.chunk;
    sound.tried = true;
    std::filesystem::path path = assetsDir_ / sound.file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    sound.chunk = mix().Mix_LoadWAV_RW(SDL_RWFromFile(path.string().c_str(), "rb"), 1);
    if (!sound.chunk)
        SDL_Log("cannot decode %s, it plays silently: %s", path.string().c_str(), SDL_GetError());
    return sound.chunk;
}

SoundId SdlAudioDevice::load(const std::string& file, bool stream) {
    sounds_.push_back({file, stream});
    Sound& s = sounds_.back();
    s.silent = silent_.load(file, stream);
    if (!stream) chunk(s);  // effects are decoded now; music when it is first played or measured
    return static_cast<SoundId>(sounds_.size());
}

double SdlAudioDevice::lengthMs(SoundId sound) const {
    const Sound* s = find(sound);
    if (!s) return 0;
    // Measuring a track decodes it, as playing would; the cache is not part of the device's visible state.
    Mix_Chunk* c = const_cast<SdlAudioDevice*>(this)->chunk(*const_cast<Sound*>(s));
    if (!c) return silent_.lengthMs(s->silent);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!mix().Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
        return silent_.lengthMs(s->silent);
    double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return c->alen / bytesPerSecond * 1000.0;
}

bool SdlAudioDevice::isMissing(SoundId sound) const {
    const Sound* s = find(sound);
    // Like lengthMs: finding out decodes the file once, as playing it would.
    return !s || !const_cast<SdlAudioDevice*>(this)->chunk(*const_cast<Sound*>(s));
}

void SdlAudioDevice::halt(int channel) {
    Channel& c = channels_[channel];
    if (c.real) {
        FinishedQueue& q = finishedQueue();
        int mixChannel = channel - 1;
        q.halting[mixChannel] = true;
        mix().Mix_HaltChannel(mixChannel);
        q.halting[mixChannel] = false;
        ++q.generation[mixChannel];  // a completion queued before the halt is stale now
    }
    silent_.stop(channel);
    c = {};
}

void SdlAudioDevice::start(int channel, SoundId sound, int loops, double nowMs) {
    if (!valid(channel)) return;
    halt(channel);
    Sound* s = find(sound);
    if (!s) return;
    Channel& c = channels_[channel];
    c.sound = sound;
    c.loops = loops;
    if (Mix_Chunk* chunk = this->chunk(*s)) {
        c.real = mix().Mix_PlayChannelTimed(channel - 1, chunk, loops, -1) >= 0;
        if (!c.real) SDL_Log("cannot play %s: %s", s->file.c_str(), SDL_GetError());
    }
    if (!c.real) silent_.start(channel, s->silent, loops, nowMs);
}

void SdlAudioDevice::stop(int channel) {
    if (valid(channel)) halt(channel);
}

void SdlAudioDevice::pause(int channel, double nowMs) {
    if (!valid(channel)) return;
    if (channels_[channel].real)
        mix().Mix_Pause(channel - 1);
    else
        silent_.pause(channel, nowMs);
}

void SdlAudioDevice::resume(int channel, double nowMs) {
    if (!valid(channel)) return;
    if (channels_[channel].real)
        mix().Mix_Resume(channel - 1);
    else
        silent_.resume(channel, nowMs);
}

void SdlAudioDevice::setVolume(int channel, float volume) {
    if (!valid(channel)) return;
    silent_.setVolume(channel, volume);
    if (open_)
        mix().Mix_Volume(channel - 1,
                         static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void SdlAudioDevice::rewind(SoundId sound) {
    // A track being played starts over; one not playing starts from its beginning anyway.
    Sound* s = find(sound);
    if (!s || !s->chunk) return;
    for (int channel = 1; channel <= Audio::channelCount; ++channel) {
        Channel c = channels_[channel];
        if (!c.real || c.sound != sound) continue;
        bool paused = mix().Mix_Paused(channel - 1);
        halt(channel);
        channels_[channel] = c;
        channels_[channel].real = mix().Mix_PlayChannelTimed(channel - 1, s->chunk, c.loops, -1) >= 0;
        if (paused) mix().Mix_Pause(channel - 1);
    }
}

std::vector<int> SdlAudioDevice::finishedChannels(double nowMs) {
    std::vector<std::pair<int, unsigned>> finished;
    {
        std::lock_guard lock(finishedQueue().mutex);
        finished.swap(finishedQueue().finished);
    }
    std::vector<int> done;
    for (auto [mix, generation] : finished) {
        int channel = mix + 1;
        if (generation != finishedQueue().generation[mix] || !channels_[channel].real) continue;
        channels_[channel] = {};
        done.push_back(channel);
    }
    for (int channel : silent_.finishedChannels(nowMs)) {
        if (!valid(channel) || channels_[channel].real || channels_[channel].sound == 0) continue;
        channels_[channel] = {};
        done.push_back(channel);
    }
    return done;
}

}  // namespace platform
