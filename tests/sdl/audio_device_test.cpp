/*
 * Tests the audio device's channel bookkeeping by passing times in milliseconds, so nothing waits
 * for real playback. One test plays missing files as silence of a set length, the other decodes a
 * WAV written on the spot. A channel that has played out is expected in one finishedChannels
 * answer and not in later ones.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/sdl/sdl_audio.h"

namespace platform {
namespace {

// The process id keeps parallel runs apart, and removing the directory first clears leftovers from
// an earlier run.
std::filesystem::path freshAssets(const char* name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("creek_sdl_audio_" + std::to_string(getpid()) + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A mono 16-bit PCM file of silence.
void writeWav(const std::filesystem::path& file, int sampleRate, double seconds) {
    // The cast drops any part sample: 22050 * 0.25 = 5512.5 gives 5512, just under 250 ms, hence
    // the tolerance of 1 below.
    auto samples = static_cast<std::uint32_t>(sampleRate * seconds);
    std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes in host order, so the header is valid only on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::string zeros(dataBytes, '\0');
    out.write(zeros.data(), dataBytes);
}

TEST(SdlAudioDevice, MissingSoundsPlaySilenceThatStillFinishesOnTime) {
    SdlAudioDevice device(freshAssets("missing"), false);
    device.setSilentLength(500);
    SoundId sound = device.load("nothing_here.wav", false);
    SoundId music = device.load("game1.mp3", true);
    ASSERT_NE(sound, 0);
    EXPECT_DOUBLE_EQ(device.lengthMs(sound), 500);

    // The third argument counts extra passes: 0 ends at 1000 + 500 = 1500, and -1 loops for ever.
    device.start(3, sound, 0, 1000);
    device.start(1, music, 1, 1000);  // two passes
    EXPECT_TRUE(device.finishedChannels(1499).empty());
    EXPECT_EQ(device.finishedChannels(1500), std::vector<int>{3});
    EXPECT_EQ(device.finishedChannels(2000), std::vector<int>{1});

    // Stopped, paused or looping for ever: never reported as played to the end.
    device.start(4, sound, 0, 3000);
    device.stop(4);
    device.start(5, sound, -1, 3000);
    device.start(6, sound, 0, 3000);
    device.pause(6, 3100);
    EXPECT_TRUE(device.finishedChannels(9000).empty());
    device.resume(6, 9000);
    // Paused after 100 of its 500 ms, it has 400 left when resumed at 9000.
    EXPECT_EQ(device.finishedChannels(9400), std::vector<int>{6});
}

TEST(SdlAudioDevice, DecodesRealFilesOnTheMixer) {
    auto dir = freshAssets("real");
    writeWav(dir / "click.wav", 22050, 0.25);
    // Must come before the device opens audio; the final 0 keeps a driver already set in the
    // environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed
    SdlAudioDevice device(dir);
    if (!device.hasDevice()) GTEST_SKIP() << "no audio device";
    SoundId click = device.load("click.wav", false);
    SoundId track = device.load("click.wav", true);
    EXPECT_NEAR(device.lengthMs(click), 250, 1);
    EXPECT_NEAR(device.lengthMs(track), 250, 1);
    device.start(2, click, -1, 0);
    device.stop(2);
    EXPECT_TRUE(device.finishedChannels(10000).empty());  // stopped by us, not finished
}

}  // namespace
}  // namespace platform
