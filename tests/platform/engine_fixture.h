// A headless engine on a fresh assets folder, and small helpers to write image files into it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace platform::testing {

// Just enough of a PNG for its size to be read: signature and IHDR.
inline void writePng(const std::filesystem::path& file, unsigned width, unsigned height) {
    // An output stream doesn't create folders, so the parent must exist before the file is opened.
    std::filesystem::create_directories(file.parent_path());
    std::vector<unsigned char> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                     0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (unsigned v : {width, height}) {
        // Writes four bytes, highest first, as PNG requires: 300 becomes 0, 0, 1, 44.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<unsigned char>(v >> shift));
    }
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read as soon as the function returns.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A JPEG start: SOI, an APP0 segment, then a baseline frame header with the size.
inline void writeJpeg(const std::filesystem::path& file, unsigned width, unsigned height) {
    std::filesystem::create_directories(file.parent_path());
    // Height comes before width in the frame header, two bytes each with the high one first: 726
    // is 2, 214 and 1440 is 5, 160. Either size must therefore fit in 16 bits.
    std::vector<unsigned char> bytes{0xFF,
                                     0xD8,
                                     0xFF,
                                     0xE0,
                                     0,
                                     16,
                                     'J',
                                     'F',
                                     'I',
                                     'F',
                                     0,
                                     1,
                                     1,
                                     0,
                                     0,
                                     1,
                                     0,
                                     1,
                                     0,
                                     0,
                                     0xFF,
                                     0xC0,
                                     0,
                                     17,
                                     8,
                                     static_cast<unsigned char>(height >> 8),
                                     static_cast<unsigned char>(height),
                                     static_cast<unsigned char>(width >> 8),
                                     static_cast<unsigned char>(width),
                                     3};
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The process id keeps test processes running side by side apart, and the counter separates calls
// within one process. Clearing the folder first matters because a process id can come round again
// and find old files.
inline std::filesystem::path freshDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("creek_platform_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// GoogleTest builds a new fixture for each test, so clock, stage and assets start afresh. Members
// are built in the order written: the folder must exist before the backend gets its path, and the
// backend and system before the engine that takes them.
class EngineTest : public ::testing::Test {
  protected:
    // This body runs before the members are destroyed, so the folder goes while the engine still
    // exists.
    ~EngineTest() override { std::filesystem::remove_all(assets); }
    std::filesystem::path assets = freshDir();
    HeadlessBackend backend{assets};
    System system;
    Engine engine{backend, system, {960, 640}};
    Display& display = engine.display;
    // A plain pointer for convenience; the engine's own handle keeps the stage alive.
    Group* stage = engine.stage.get();

    // Runs frames until the clock reaches t ms (whole frames).
    void advanceTo(double t) { engine.advance(t - engine.now()); }
};

}  // namespace platform::testing
