#include "shell/sound.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace creek::test {
namespace {

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() {
        auto& lengths = t.backend.simulatedAudio().lengths;
        lengths["game1.mp3"] = 3000;
        lengths["game2.mp3"] = 2000;
        lengths["game3.mp3"] = 4000;
        t.game->sound.open();  // again, now that the tracks have their lengths
        t.engine->audio.setVolume(1, 0.5);
        start = t.engine->now();
    }
    void at(double ms) { t.advance(start + ms - t.engine->now()); }
    Sound& sound() { return t.game->sound; }
    std::optional<int> track() { return sound().trackPlaying(); }
    float volume(int channel) { return t.engine->audio.volume(channel); }

    TestGame t;
    double start = 0;
};

TEST_F(SoundTest, APlaylistStartsAfterASecondAndPlaysInTurn) {
    sound().playMusic({2});
    at(980);
    EXPECT_EQ(track(), std::nullopt);
    at(1010);
    EXPECT_EQ(track(), 2);
    sound().playMusic({2});  // the same list: the track goes on
    at(2500);
    EXPECT_EQ(track(), 2);

    // {2} to {1, 2, 3}: the old track fades out over a second, the new list starts a second after the call.
    start = t.engine->now();
    sound().playMusic({1, 2, 3});
    at(400);
    EXPECT_EQ(track(), 2);
    EXPECT_NEAR(volume(1), 0.3, 0.02);
    at(700);  // track 2 ended during the fade; the new list waits for its start
    EXPECT_EQ(track(), std::nullopt);
    at(1010);
    EXPECT_EQ(track(), 1);
    EXPECT_NEAR(volume(1), 0, 0.02);  // from silence
    at(1500);
    EXPECT_NEAR(volume(1), 0.25, 0.02);
    at(2100);
    EXPECT_NEAR(volume(1), 0.5, 0.001);
    at(4000 + 20);  // track 1 is 3000 ms long
    EXPECT_EQ(track(), 2);
    at(6000 + 40);
    EXPECT_EQ(track(), 3);
    at(10000 + 60);
    EXPECT_EQ(track(), 1);
    EXPECT_EQ(sound().currentSongIndex(), 1);
}

TEST_F(SoundTest, ALaterListCancelsTheEarlierStart) {
    sound().playMusic({1});
    at(500);
    sound().playMusic({2, 3});
    at(1200);
    EXPECT_EQ(track(), std::nullopt);
    at(1520);
    EXPECT_EQ(track(), 2);  // the new list's first track, not its second
    at(3540);
    EXPECT_EQ(track(), 3);
}

TEST_F(SoundTest, OneTrackRepeatsAndAMissingTrackIsSilence) {
    sound().playMusic({2});
    at(1010);
    EXPECT_EQ(track(), 2);
    at(3030);
    EXPECT_EQ(track(), 2);
    EXPECT_EQ(sound().currentSongIndex(), 1);

    start = t.engine->now();
    sound().playMusic({9});
    at(1500);
    EXPECT_EQ(track(), std::nullopt);
    EXPECT_FALSE(t.engine->audio.isPlaying(1));
    at(8000);
    EXPECT_FALSE(t.engine->audio.isPlaying(1));
    EXPECT_EQ(sound().currentSongList(), std::vector<int>{9});
}

// Without its file a track would play a second of silence and move the list on, every second. Missing
// tracks are passed over; with none of the list there the music stays silent at the list's first turn.
TEST_F(SoundTest, MissingTracksArePassedOverAndWithNoneThereTheListStaysPut) {
    auto& lengths = t.backend.simulatedAudio().lengths;
    lengths.erase("game1.mp3");
    lengths.erase("game3.mp3");
    sound().playMusic({1, 2, 3});
    at(1010);
    EXPECT_EQ(track(), 2);
    EXPECT_EQ(sound().currentSongIndex(), 2);
    at(1000 + 2000 + 20);  // track 2 played to its end; 3 and 1 are missing
    EXPECT_EQ(track(), 2);
    EXPECT_EQ(sound().currentSongIndex(), 2);

    lengths.clear();
    start = t.engine->now();
    sound().playMusic({3, 1});
    for (double ms = 1010; ms < 20000; ms += 490) {
        at(ms);
        EXPECT_FALSE(t.engine->audio.isPlaying(1)) << ms;
        EXPECT_EQ(sound().currentSongIndex(), 1) << ms;
    }
    EXPECT_EQ(sound().currentSongList(), (std::vector<int>{3, 1}));
}

TEST_F(SoundTest, EffectsTakeFreeChannelsFromThree) {
    t.game->userSettings[soundVolume] = 0.5;
    sound().playSFX("sfx_button", 0.2);
    const auto channels = t.engine->audio.channels();
    EXPECT_TRUE(channels[2].playing);  // channel 3
    EXPECT_EQ(channels[2].sound, "sfx_button.wav");
    EXPECT_FLOAT_EQ(channels[2].volume, 0.1f);
    EXPECT_FALSE(channels[0].playing || channels[1].playing);

    sound().playLoopingSFX("kv_sfx_creek");
    sound().playLoopingSFX("kv_sfx_fire", 0.5);
    sound().playLoopingSFX("kv_sfx_creek", 0.4);  // re-levels, no second copy
    ASSERT_EQ(sound().current_loops_playing().size(), 2u);
    EXPECT_EQ(sound().current_loops_playing()[0].channel, 4);
    EXPECT_EQ(sound().current_loops_playing()[1].channel, 5);
    EXPECT_DOUBLE_EQ(sound().current_loops_playing()[0].scale, 0.4);
    t.advance(1100);
    EXPECT_NEAR(volume(4), 0.2, 0.001);
    EXPECT_FALSE(t.engine->audio.isPlaying(3));  // the one-shot ended

    sound().stopLoopingSFX("kv_sfx_nothing");
    sound().stopLoopingSFX("kv_sfx_creek");
    ASSERT_EQ(sound().current_loops_playing().size(), 1u);
    t.advance(500);
    EXPECT_TRUE(t.engine->audio.isPlaying(4));  // fading out
    t.advance(600);
    EXPECT_FALSE(t.engine->audio.isPlaying(4));
    EXPECT_TRUE(t.engine->audio.isPlaying(5));
}

}  // namespace
}  // namespace creek::test
