// Sound effects and music on the engine's numbered channels. Channel 1 carries the music, channel 2 stays
// silent, effects take the lowest free channel from 3 up. Volumes come from the settings: musicVolume
// (userSettings[2]) and soundVolume (userSettings[3]).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "shell/game_state.h"

namespace creek {

class Sound {
  public:
    static constexpr double bgMusicFadeTime = 1000;  // ms: the music's fade time and start delay
    static constexpr int musicChannel = 1;
    static constexpr int firstEffectChannel = 3;
    static constexpr int trackCount = 3;

    Sound(platform::Engine& engine, GameState& state);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Start-up: reserves channels 1 and 2 and opens the three music streams; the playlist starts empty.
    void open();

    // Plays name + ".wav" once at soundVolume × scale.
    void playSFX(const std::string& name, double scale = 1);
    // Loops name + ".wav" without end, or re-levels the loop of that name over a second.
    void playLoopingSFX(const std::string& name, double scale = 1);
    // Fades the loop of that name out over a second and forgets it; unknown names are ignored.
    void stopLoopingSFX(const std::string& name);
    // Makes `list` (track numbers) the playlist unless it already is.
    void playMusic(const std::vector<int>& list);

    struct Loop {
        std::string name;
        double scale = 1;
        int channel = 0;
    };
    const std::vector<Loop>& current_loops_playing() const { return loops_; }
    const std::vector<int>& currentSongList() const { return playlist_; }
    int currentSongIndex() const { return songIndex_; }
    // The track number playing on channel 1, if any.
    std::optional<int> trackPlaying() const;

    static std::string trackFile(int track) { return "game" + std::to_string(track) + ".mp3"; }

  private:
    // Run by the start timer (fromTrackEnd false) and by the end of every track.
    void playNextTrack();
    float effectsVolume(double scale) const;

    platform::Engine& engine_;
    GameState& state_;
    std::array<platform::SoundId, trackCount + 1> myMusic_{};  // by track number; [0] unused
    std::vector<Loop> loops_;
    std::vector<int> playlist_;
    int songIndex_ = 0;
    int trackOnChannel_ = 0;
    bool musicFadingOut_ = false;
    platform::TimerId pendingStart_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace creek
