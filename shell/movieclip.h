// Frame clips: a group of one image per frame showing at most one at a time, stepped by one-shot timers.
// Scenes use them for running water and the characters' idle and reaction loops: make the clip in build(),
// place it, play() it, and stop() it in cleanUp().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "shell/value.h"

namespace creek {

// One entry of a frame list: a file name, optionally with a weight (its relative display time).
struct ClipFrame {
    ClipFrame(const char* file) : name(file) {}
    ClipFrame(std::string file, double frameWeight = 1) : name(std::move(file)), weight(frameWeight) {}
    std::string name;
    double weight = 1;
};

// Options of play(), in the order a designated initializer names them ({.time = 800, .loop = 1}). Each is
// taken only when it holds the kind given (startFrame, endFrame, loop and time numbers, remove a boolean); an
// option of another kind is ignored, as is a missing one.
struct ClipPlay {
    std::optional<Value> time{}, loop{}, startFrame{}, endFrame{}, remove{};
    std::function<void()> onComplete{};
};

class Clip : public platform::Group {
  public:
    explicit Clip(platform::Engine& engine) : engine_(engine) {}

    void play(const ClipPlay& params) { playWith(&params); }
    void play() { playWith(nullptr); }
    void stop();
    int getCurrentFrame() const { return currentFrame_; }
    int getFrameCount() const { return static_cast<int>(frames_.size()); }
    bool isPlaying() const { return playing_; }
    double durationPerWeight() const { return durationPerWeight_; }

  private:
    friend class Movieclip;
    void playWith(const ClipPlay* params);
    void step();
    void reset();
    platform::Image* frame(int index) const;  // 1-based; nullptr outside the list

    platform::Engine& engine_;
    std::vector<platform::Ref<platform::Image>> frames_;
    std::vector<double> frameWeight_;
    int currentFrame_ = 1, startFrame_ = 1, endFrame_ = 0, loopLimit_ = 0, passesDone_ = 0;
    bool removeFlag_ = false, playing_ = false;
    std::function<void()> onComplete_;
    double durationPerWeight_ = 1000;
    platform::TimerId stepTimer_ = 0;
};

// The module `movieclip`, reachable by every scene as game.movieclip.
class Movieclip {
  public:
    explicit Movieclip(platform::Engine& engine) : engine_(engine) {}
    // A new clip holding one hidden image of width x height per frame, centred on the clip's origin, later
    // frames above earlier ones. The caller places and inserts it; it does not start by itself.
    platform::Ptr<Clip> newAnimation(const std::vector<ClipFrame>& frames, float width, float height) const;

  private:
    platform::Engine& engine_;
};

}  // namespace creek
