#include "shell/sound.h"

#include <algorithm>

namespace creek {

Sound::Sound(platform::Engine& engine, GameState& state) : engine_(engine), state_(state) {}

Sound::~Sound() {
    if (pendingStart_) engine_.timers.cancel(pendingStart_);
}

void Sound::open() {
    auto& audio = engine_.audio;
    audio.reserveChannels(2);
    for (int track = 1; track <= trackCount; ++track) myMusic_[track] = audio.loadStream(trackFile(track));
    playlist_.clear();
    songIndex_ = 0;
}

float Sound::effectsVolume(double scale) const {
    return static_cast<float>(std::clamp(state_.userSettings[soundVolume].number() * scale, 0.0, 1.0));
}

void Sound::playSFX(const std::string& name, double scale) {
    auto& audio = engine_.audio;
    const auto sound = audio.loadSound(name + ".wav");
    const int channel = audio.findFreeChannel(firstEffectChannel);
    if (!channel) return;  // every effect channel busy: the effect is skipped
    audio.setVolume(channel, effectsVolume(scale));
    platform::PlayOptions once;
    once.channel = channel;
    audio.play(sound, once);
}

void Sound::playLoopingSFX(const std::string& name, double scale) {
    auto& audio = engine_.audio;
    auto found =
        std::find_if(loops_.begin(), loops_.end(), [&](const Loop& loop) { return loop.name == name; });
    if (found != loops_.end()) {
        found->scale = scale;
        audio.fade(found->channel, effectsVolume(scale), 1000);
        return;
    }
    const auto sound = audio.loadSound(name + ".wav");
    const int channel = audio.findFreeChannel(firstEffectChannel);
    if (!channel) return;
    loops_.push_back({name, scale, channel});
    audio.setVolume(channel, effectsVolume(scale));
    platform::PlayOptions looping;
    looping.channel = channel;
    looping.loops = -1;
    audio.play(sound, looping);
}

void Sound::stopLoopingSFX(const std::string& name) {
    auto found =
        std::find_if(loops_.begin(), loops_.end(), [&](const Loop& loop) { return loop.name == name; });
    if (found == loops_.end()) return;
    engine_.audio.fadeOut(found->channel, 1000);
    loops_.erase(found);
}

void Sound::playMusic(const std::vector<int>& list) {
    if (list == playlist_) return;
    auto& audio = engine_.audio;
    playlist_ = list;
    if (audio.isPlaying(musicChannel)) {
        audio.fadeOut(musicChannel, bgMusicFadeTime);
        musicFadingOut_ = true;
    }
    for (int track = 1; track <= trackCount; ++track) audio.rewind(myMusic_[track]);
    songIndex_ = 0;
    // Only the latest list may start: a start still pending from an earlier call would begin the new list
    // on its second track.
    if (pendingStart_) engine_.timers.cancel(pendingStart_);
    pendingStart_ = engine_.timers.after(bgMusicFadeTime, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.lock()) return;
        pendingStart_ = 0;
        playNextTrack();
    });
}

void Sound::playNextTrack() {
    auto& audio = engine_.audio;
    audio.stop(musicChannel);
    // The fade-out of the list before ends in silence at this moment.
    if (musicFadingOut_) {
        audio.setVolume(musicChannel, 0);
        musicFadingOut_ = false;
    }
    trackOnChannel_ = 0;
    if (playlist_.empty()) return;
    const int count = static_cast<int>(playlist_.size());
    const auto fileMissing = [&](int index) {
        const int track = playlist_[index - 1];
        return track >= 1 && track <= trackCount && audio.isMissing(myMusic_[track]);
    };
    // A track whose file is missing is passed over at once: its silence would move the list on every
    // second. With every track of the list missing, the list stays at this turn and the music silent.
    const int turn = songIndex_ % count + 1;
    songIndex_ = turn;
    while (fileMissing(songIndex_)) {
        songIndex_ = songIndex_ % count + 1;
        if (songIndex_ == turn) break;
    }
    const int track = playlist_[songIndex_ - 1];
    if (track >= 1 && track <= trackCount && !audio.isMissing(myMusic_[track])) {
        platform::PlayOptions once;
        once.channel = musicChannel;
        once.onComplete = [this, alive = std::weak_ptr<bool>(alive_)](bool completed) {
            // A track that was stopped or faded out does not lead on; nor does one that ends while a new
            // list's start is pending, which would start that list early and then skip its first track.
            if (alive.lock() && completed && !pendingStart_) playNextTrack();
        };
        audio.play(myMusic_[track], once);
        trackOnChannel_ = track;
    }
    audio.fade(musicChannel, static_cast<float>(state_.userSettings[musicVolume].number()), bgMusicFadeTime);
}

std::optional<int> Sound::trackPlaying() const {
    if (trackOnChannel_ == 0 || !engine_.audio.isPlaying(musicChannel)) return std::nullopt;
    return trackOnChannel_;
}

}  // namespace creek
