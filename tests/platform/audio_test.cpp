/*
 * Plays sounds through the engine's audio on a simulated device and checks channel choice,
 * completion callbacks, fades and pausing. The tests move a simulated clock, and the callbacks
 * made by recording() append their flag to completions, so both the outcome and its timing can be
 * checked. A callback arrives in a later frame step, so a test must advance the engine after
 * stop() before it looks for the result.
 */
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

class AudioTest : public EngineTest {
  protected:
    Audio& audio = engine.audio;
    SimulatedAudioDevice& device = backend.simulatedAudio();
    std::vector<bool> completions;
    // Channel 0 leaves the choice of channel to play(); loops counts repeats, with -1 for endless.
    // The callback captures the fixture, so it may run only while the test object lives.
    PlayOptions recording(int channel = 0, int loops = 0) {
        return {.channel = channel, .loops = loops, .onComplete = [this](bool done) {
                    completions.push_back(done);
                }};
    }
};

TEST_F(AudioTest, ReservedChannelsAreNeverHandedOut) {
    audio.reserveChannels(2);
    SoundId click = audio.loadSound("sfx_click.wav");
    EXPECT_EQ(audio.findFreeChannel(1), 3);
    EXPECT_EQ(audio.play(click), 3);
    EXPECT_EQ(audio.play(click), 4);
    EXPECT_EQ(audio.play(click, {.channel = 1}), 1);  // named use of a reserved channel
    EXPECT_EQ(audio.findFreeChannel(3), 5);
    audio.stop(3);
    EXPECT_EQ(audio.findFreeChannel(3), 3);
    EXPECT_EQ(audio.findFreeChannel(4), 5);
    // Fills the remaining channels; play() returns 0 once none is free, which ends the loop.
    while (audio.play(click) != 0) {
    }
    EXPECT_EQ(audio.findFreeChannel(1), 0);
    audio.stop(3);
    EXPECT_EQ(audio.play(click), 3);
    EXPECT_EQ(audio.play(click), 0);  // every channel busy
}

TEST_F(AudioTest, APlayedOutSoundCompletesTrueAStoppedOneFalse) {
    device.lengths["door.wav"] = 500;
    SoundId door = audio.loadSound("door.wav");
    int ch = audio.play(door, recording());
    advanceTo(400);
    EXPECT_TRUE(audio.isPlaying(ch));
    advanceTo(500);
    EXPECT_FALSE(audio.isPlaying(ch));
    EXPECT_EQ(completions, std::vector<bool>{true});

    ch = audio.play(door, recording());
    advanceTo(600);
    audio.stop(ch);
    EXPECT_EQ(completions.size(), 1u);  // callbacks come in the audio step, not inside stop()
    engine.advance(frameMs);
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));

    SoundId missing = audio.loadSound("not_there.wav");  // silent, yet timed
    audio.play(missing, recording(0, 1));
    // One repeat means two rounds. The sound is still running after 1950 ms and done about 67 ms
    // later, which fits a length of 1000 ms a round.
    engine.advance(1950);
    EXPECT_EQ(completions.size(), 2u);
    engine.advance(60);
    EXPECT_EQ(completions.back(), true);
}

TEST_F(AudioTest, FadesStepEachFrameAndAFadeOutStopsAtZero) {
    SoundId creek = audio.loadSound("creek.wav");
    int ch = audio.play(creek, recording(0, -1));
    audio.fade(ch, 0.5f, 1000);
    advanceTo(500);
    // Halfway from 1 to 0.5 is 0.75, and the device must have been given the same value.
    EXPECT_NEAR(audio.volume(ch), 0.75f, 1e-3);
    EXPECT_NEAR(device.deviceVolume(ch), 0.75f, 1e-3);
    advanceTo(1000);
    EXPECT_FLOAT_EQ(audio.volume(ch), 0.5f);
    advanceTo(5000);
    EXPECT_TRUE(audio.isPlaying(ch));  // looping for ever
    EXPECT_TRUE(completions.empty());

    audio.fadeOut(ch, 1000);
    advanceTo(5500);
    EXPECT_NEAR(audio.volume(ch), 0.25f, 1e-3);
    EXPECT_TRUE(audio.isPlaying(ch));
    advanceTo(6000);
    EXPECT_FALSE(audio.isPlaying(ch));
    EXPECT_FLOAT_EQ(audio.volume(ch), 0);
    // Ending by fade-out counts as stopped, so the flag is false, and it arrives in the same frame
    // that reaches zero.
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_EQ(audio.findFreeChannel(ch), ch);

    // The next sound on that channel starts at the volume left there.
    audio.play(creek, recording(ch));
    EXPECT_FLOAT_EQ(device.deviceVolume(ch), 0);
    audio.setVolume(ch, 0.8f);
    EXPECT_FLOAT_EQ(device.deviceVolume(ch), 0.8f);
}

TEST_F(AudioTest, PlayingOverABusyChannelStopsTheOldSound) {
    device.lengths["track1.mp3"] = 10000;
    SoundId track = audio.loadStream("track1.mp3");
    audio.play(track, recording(1));
    audio.play(track, recording(1));
    engine.advance(frameMs);
    // Only the replaced sound has reported; the new one goes on under the same channel number.
    EXPECT_EQ(completions, std::vector<bool>{false});
    auto states = audio.channels();
    // Channels count from 1 but this list from 0, so channel 1 is entry 0.
    EXPECT_TRUE(states[0].playing);
    EXPECT_EQ(states[0].sound, "track1.mp3");
    audio.pause(1);
    advanceTo(20000);
    EXPECT_TRUE(audio.isPlaying(1));  // paused: its clock stands still
    audio.resume(1);
    // About 17 ms had played before the pause, so the rest of the 10000 ms ends shortly before
    // 30000.
    advanceTo(30000);
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_EQ(completions, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace platform::testing
