// The named transitions of a scene change. Each sets up the incoming layer, has the next scene built into
// it, and starts its motions; the one marked as the swap motion hands over to the manager's swap when it
// completes. Times count from the changeScene call; names are compared exactly.
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "shell/director.h"
#include "shell/game.h"

namespace creek {

namespace {

using platform::Ease;
using platform::Prop;

constexpr double T = Director::baseTime;
constexpr double motionDelay = 200;  // every motion but the colour overlay's waits this long
constexpr float sceneWidth = 1440, sceneHeight = 726;

// The slides: the new scene comes in from (startX, startY) while the shown one leaves the other way.
struct Slide {
    const char* name;
    float startX, startY;
    double time;  // the motions' length, after the common delay
};
constexpr std::array<Slide, 5> slides = {{
    {"slideRight", sceneWidth, 0, T + 400},
    {"slideLeft", -sceneWidth, 0, T + 400},
    {"slideUp", 0, -sceneHeight, 1.5 * T},
    {"slideDown", 0, sceneHeight, 1.5 * T},
    {"slideDown2Screens", 0, 2 * sceneHeight, 3 * T},
}};

// The tunnel pipes' sideways offsets, pipe 1 first.
constexpr std::array<float, 4> pipeOffset = {1920, 1200, -240, -960};
constexpr float tunnelDrop = 4 * sceneHeight;  // 2904
constexpr double tunnelTime = 8 * T;           // 4800

platform::Color overlayColour(const Value& a, const Value& b, const Value& c) {
    if (a.isText()) {
        std::string name = a.text();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (name == "red") return {1, 0, 0, 1};
        if (name == "green") return {0, 1, 0, 1};
        if (name == "blue") return {0, 0, 1, 1};
        if (name == "yellow") return {1, 1, 0, 1};
        if (name == "pink") return {1, 0, 1, 1};
        if (name == "white") return {1, 1, 1, 1};
    }
    if (a.isNumber() && b.isNumber() && c.isNumber())
        return {static_cast<float>(a.number()), static_cast<float>(b.number()),
                static_cast<float>(c.number()), 1};
    return {0, 0, 0, 1};  // black, and every other name
}

// "KVTunnelSystemToPipeN" / "KVTunnelSystemFromPipeN": the pipe number, or nothing.
std::optional<int> tunnelPipe(const std::string& effect, std::string_view prefix) {
    if (effect.size() != prefix.size() + 1 || !effect.starts_with(prefix)) return std::nullopt;
    const int pipe = effect.back() - '0';
    if (pipe < 1 || pipe > 4) return std::nullopt;
    return pipe;
}

class Transition {
  public:
    Transition(Game& game, Director& director)
        : game_(game),
          director_(director),
          motion_(game.engine.motion),
          next_(director.nextView),
          current_(director.currentView) {}

    void startAt(float x, float y, float alpha = 1) {
        next_->x = x;
        next_->y = y;
        next_->alpha = alpha;
    }

    platform::TweenOptions timing(double delay, double time, Ease ease, bool swaps = false) const {
        platform::TweenOptions options;
        options.time = time;
        options.delay = delay;
        options.ease = ease;
        options.owner = director_.transitionOwner();
        if (swaps) options.onComplete = [&director = director_] { director.swap(); };
        return options;
    }

    void move(const platform::Ptr<platform::Group>& layer, platform::PropTargets targets, double delay,
              double time, Ease ease, bool swaps = false) {
        motion_.to(layer, std::move(targets), timing(delay, time, ease, swaps));
    }

    void fadeToColour(const Value& a, const Value& b, const Value& c) {
        auto& display = game_.engine.display;
        auto overlay = display.newRect(director_.effectView.get(), 480, 320, 3 * game_.deviceWidth,
                                       3 * game_.deviceHeight);
        overlay->tint = overlayColour(a, b, c);
        overlay->alpha = 0;
        motion_.to(overlay, {{Prop::alpha, 1}}, timing(0, T, Ease::linear, true));
        motion_.to(overlay, {{Prop::alpha, 0}}, timing(T, T, Ease::linear));
        motion_.wait(
            3 * T,
            [ref = platform::Ref<platform::Rect>(overlay)] {
                if (auto rect = ref.lock(); rect && !rect->isRemoved()) rect->removeSelf();
            },
            director_.transitionOwner());
    }

    void tunnelDown(int pipe, const std::function<void()>& build) {  // from the pipe's upper end into the hub
        const float xN = pipeOffset[pipe - 1];
        startAt(xN, tunnelDrop);
        build();
        const bool sidewaysLate = pipe == 1 || pipe == 4;
        if (sidewaysLate) {
            move(next_, {{Prop::y, 0}}, motionDelay, tunnelTime, Ease::inOutQuad);
            move(next_, {{Prop::x, 0}}, 3200, 1800, Ease::inOutQuad);
        } else {
            move(next_, {{Prop::y, 0}, {Prop::x, 0}}, motionDelay, tunnelTime, Ease::inOutQuad);
        }
        move(current_, {{Prop::y, -tunnelDrop}}, motionDelay, tunnelTime, Ease::inOutQuad, true);
    }

    void tunnelUp(int pipe, const std::function<void()>& build) {  // from the hub up the pipe
        const float xN = pipeOffset[pipe - 1];
        startAt(0, -tunnelDrop);
        build();
        move(next_, {{Prop::y, 0}}, motionDelay, tunnelTime, Ease::inOutQuad);
        const double outward = (pipe == 1 || pipe == 4) ? 1800 : 3600;
        move(current_, {{Prop::x, xN}}, motionDelay, outward, Ease::inOutQuad);
        // Started later, so from 3000 ms on it alone decides x, whatever the outward motion still does.
        move(current_, {{Prop::x, 0}}, 3000, 1000, Ease::inOutQuad);
        move(current_, {{Prop::y, tunnelDrop}}, motionDelay, tunnelTime, Ease::inOutQuad, true);
    }

  private:
    Game& game_;
    Director& director_;
    platform::Motion& motion_;
    platform::Ptr<platform::Group> next_, current_;
};

}  // namespace

void runTransition(Game& game, Director& director, const std::string& effect, const Value& a, const Value& b,
                   const Value& c, const std::function<void()>& build) {
    Transition transition(game, director);
    const auto& next = director.nextView;
    const auto& current = director.currentView;

    if (effect == "fade") {
        transition.startAt(0, 0, 0);
        build();
        transition.move(next, {{Prop::alpha, 1}}, motionDelay, 800, Ease::linear, true);
        return;
    }
    if (effect == "zoomAndFade") {
        transition.startAt(0, 0, 0);
        build();
        const auto x = static_cast<float>(a.number()), y = static_cast<float>(b.number());
        transition.move(current, {{Prop::xScale, 2.1f}, {Prop::yScale, 2.1f}, {Prop::x, -x}, {Prop::y, -y}},
                        motionDelay, 800, Ease::linear);
        transition.move(next, {{Prop::alpha, 1}}, motionDelay, 800, Ease::linear, true);
        return;
    }
    if (effect == "fadetocolor") {
        transition.startAt(0, 0, 0);
        build();
        transition.fadeToColour(a, b, c);
        return;
    }
    for (const auto& slide : slides) {
        if (effect != slide.name) continue;
        transition.startAt(slide.startX, slide.startY);
        build();
        const bool across = slide.startX != 0;
        const Prop prop = across ? Prop::x : Prop::y;
        const float leaveTo = -(across ? slide.startX : slide.startY);
        transition.move(next, {{prop, 0}}, motionDelay, slide.time, Ease::inOutQuad);
        transition.move(current, {{prop, leaveTo}}, motionDelay, slide.time, Ease::inOutQuad, true);
        return;
    }
    if (auto pipe = tunnelPipe(effect, "KVTunnelSystemToPipe")) {
        transition.tunnelDown(*pipe, build);
        return;
    }
    if (auto pipe = tunnelPipe(effect, "KVTunnelSystemFromPipe")) {
        transition.tunnelUp(*pipe, build);
        return;
    }
    // No effect, or a name no effect has: a cut on a later frame.
    game.engine.timers.after(0, game.guarded([&director] { director.swap(); }));
    build();
}

}  // namespace creek
