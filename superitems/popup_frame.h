// The frame every super-item pop-up shares: the dimmer, the art, the tap areas, the answer rule for the
// selected item, the order of a combination's steps and the input holds of its animations.
//
// A pop-up is a Scene registered as "inventorypop_N"; the scene manager places its view's origin at the
// middle of the design space, so pop-up coordinates run x -720..720 and y -363..363 over the scene art.
// A pop-up object lives for one opening: every opening is built afresh from gameData. Its build() reads
// like a description of the close-up:
//
//     void build() override {
//         addDimmer();
//         auto art = artGroup();                                   // scaled 0.9, raised by 30
//         bow_ = image(*art, "images/...png", {-20, 20});
//         tapArea(*view, wideArea, {}, [this] {
//             answer({.done = is(arrowheadFitted),
//                     .own = brokenBowAndArrow, .ownLine = line(87),
//                     .accepts = arrowhead, .combine = [this] { mend(); }});
//         });
//     }
//     void mend() {
//         combine({.used = arrowhead, .own = brokenBowAndArrow, .product = bowAndArrow, .delay = 2000,
//                  .slots = {{arrowheadFitted, true}}});
//         hold([this](Done done) { ...animation...; at(2000, [=] { done(); takeItemSound(); }); });
//     }
//
// PopUp (building, state, rules, motion):
// - addDimmer(): black 2272 x 1452 at alpha 0.6 that swallows every touch; nothing of the scene below can
//   be touched while a pop-up is open.
// - artGroup(scale = 0.9, y = -30), group(), maskedGroup(), image(parent, file, at, size, mask).
// - tapArea(parent, size, centre, onTap): an invisible hit-testable rectangle; onTap runs on "began" while
//   busy is 0, and the touch always goes on to what lies beneath (finally the dimmer).
// - is(slot), set(slot, value): a gameData slot; set() saves at once. entry(item), holding(item).
//   solveHint(n): removedHints[n] = 0 and saved. line(n): a function showing popText(n).
// - answer(Answers): 1 work done: whenDone (or nothing); 2 nothing or the own item selected: ownLine;
//   3 the accepted item selected: combine; 4 anything else: popText(0).
// - combine(Combination), in this order: the used item leaves (bar kept on its page); the own item turns
//   into its product in place, popping in after `delay`; the slots are set and saved; the hint is solved.
//   The caller then holds input and animates.
// - hold(animation): raises busy and hands the animation a Done that lowers it once (also when the pop-up
//   goes first, so input can never stay locked). to() and at() are the pop-up's own transitions and timed
//   steps: they end with it.
//
// FlipView (flip_view.h) adds the two-sided pop-ups' sides, snapshots, flip button and flip tutorial.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "shell/game.h"
#include "shell/hints.h"
#include "shell/items.h"
#include "shell/scene.h"
#include "shell/slots.h"

namespace creek::superitems {

using platform::Ease;
using platform::Group;
using platform::Image;
using platform::Point;
using platform::Prop;
using platform::PropTargets;
using platform::Ptr;
using platform::Size;
using platform::TweenOptions;

// The tap area over the whole scene art, and the narrower one of the pop-ups whose art is 1136 wide.
inline constexpr Size wideArea{1440, 726};
inline constexpr Size narrowArea{1136, 726};

// Lowers the input hold it was made for, once; later calls do nothing.
using Done = std::function<void()>;

// How a pop-up with an item test answers a tap (built at the tap, from the slots as they are then).
struct Answers {
    bool done = false;                 // the pop-up's work is done...
    std::function<void()> whenDone{};  // ...and it answers with this (nothing when empty)
    int own = 0;                       // the pop-up's own item
    std::function<void()> ownLine{};   // nothing selected, or the own item
    int accepts = 0;                   // the item that combines with it (0: none)
    std::function<void()> combine{};
};

// The satchel and state steps of a combination, run in this order.
struct Combination {
    int used = 0;  // leaves the satchel, the bar staying open on its page (0: none)
    int own = 0;   // turns into `product` in its satchel place (0: none)...
    int product = 0;
    double delay = 0;                            // ...whose icon pops in after this many ms
    std::vector<std::pair<int, Value>> slots{};  // set, then saved once
    int hint = 0;                                // solved (0: none)
};

class PopUp : public Scene {
  public:
    explicit PopUp(Game& game);
    ~PopUp() override;
    void cleanUp() override {}

    // ---- Building
    Ptr<platform::Rect> addDimmer();
    Ptr<Group> artGroup(float scale = 0.9f, float y = -30);
    Ptr<Group> group(Group& parent, Point at = {});
    // A group clipped by a mask image centred at `maskAt` in the group.
    Ptr<Group> maskedGroup(Group& parent, const std::string& mask, Point maskAt = {});
    // An image centred at `at`, at its own size unless one is given, clipped by `mask` when given.
    Ptr<Image> image(Group& parent, const std::string& file, Point at, std::optional<Size> size = {},
                     const std::string& mask = {});
    // The same, shown (alpha 1) or hidden (alpha 0).
    Ptr<Image> overlay(Group& parent, const std::string& file, Point at, bool shown,
                       std::optional<Size> size = {}, const std::string& mask = {});
    Ptr<platform::Rect> tapArea(Group& parent, Size size, Point centre, std::function<void()> onTap);
    // The same rule on a shape of any kind (a polygon, a circle, an image): it is made invisible unless it
    // is art, and hit-testable either way.
    void makeTapArea(platform::DisplayObject& shape, std::function<void()> onTap, bool invisible = true);

    // ---- State
    bool is(int slot) const { return game.gameData[slot].boolean(); }
    void set(int slot, Value value = true);
    std::string entry(int item) const { return std::string(game.invnames[item]); }
    bool holding(int item) const { return game.currentInv == game.invnames[item]; }
    void solveHint(int hint);
    std::function<void()> line(int n) {
        return [this, n] { game.popText(n); };
    }
    void takeItemSound() { game.playSFX("sfx_takeitem"); }

    // ---- Rules
    void answer(const Answers& answers);
    void combine(const Combination& combination);

    // ---- Motion: the pop-up's own, ended with it
    platform::TransitionId to(const Ptr<platform::DisplayObject>& object, PropTargets targets,
                              TweenOptions options = {});
    // Runs `fn` after `ms` (on a later frame, also for 0).
    void at(double ms, std::function<void()> fn);
    Done hold();
    void hold(const std::function<void(Done)>& animation) { animation(hold()); }

  private:
    struct HoldState {
        bool released = false;
    };
    std::vector<std::shared_ptr<HoldState>> holds_;
};

}  // namespace creek::superitems
