// The scene toolkit: what every location scene and close-up shares, written once, so that a scene file reads
// like a description of its place: art, spots, slots, steps.
//
//     void LostCatSign::build(SceneKit& kit) {
//         kit.background("images/kv_closeup_lostcatsign_bg.jpg");
//         kit.spot(FullScreen{}, [this] { game.popText(125); });  // named "the lost cat sign"
//         kit.emptiedTakeSpot("images/kv_closeup_lostcatsign_can.jpg", {625, 431},
//                             {.slot = catFoodTaken, .item = catFood, .line = 124});
//     }
//
// The rules the kit keeps for every scene:
// - a hotspot acts only on the phase "began" and only while busy is 0; a dropped touch is passed on;
// - exits and close-up entries call the scene's cleanUp() first, then ask for the change;
// - everything a scene starts through the kit (idle loops, looping sounds, frame clips, mouse and per-frame
//   listeners) is stopped by cleanUp(), once, so nothing of a visit outlives it; one-shot timers are not
//   cancelled, they are dropped when they come due after the visit;
// - an input hold raises busy once and its Done lowers it once.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine.h"
#include "shell/game.h"
#include "shell/hints.h"
#include "shell/items.h"
#include "shell/place_names.h"
#include "shell/scene.h"
#include "world/kit/idle_loop.h"

namespace creek {

class Shake;
struct ShakeSettings;

using platform::Ease;
using platform::Prop;
using platform::PropTargets;
using platform::TweenOptions;

// A point of the 960 x 640 design space; images and hotspots are placed by their centre.
using Pos = platform::Point;
using platform::Size;

// The usual scene art: 1440 x 726 centred at (480, 320).
inline constexpr Size sceneArtSize{1440, 726};
inline constexpr Pos sceneCentre{480, 320};

// Hotspot shapes. A rectangle by its size and centre.
struct Box {
    float width = 0, height = 0;
    Pos centre{};
};
// A rectangle whose corners are moved by offsets (1 top-left, 2 bottom-left, 3 bottom-right, 4 top-right).
struct Skewed {
    Box box{};
    platform::CornerOffsets corners{};
};
// One rectangle of the size of the close-up's art, centred at (480, 320).
struct FullScreen {
    Size size = sceneArtSize;
};
// An undrawn image that takes touches only where its mask is white (irregular areas of water).
struct MaskedImage {
    std::string file{}, mask{};
    Pos centre{};
    std::optional<Size> size{};  // the image's own size when not given
};
// The back strip along the bottom of a location scene.
inline constexpr Box backStripBox{1440, 140, {480, 610}};

// Which touch phases a hotspot answers. Nearly all answer "began" only.
enum class Phases { began, all };

// What a hotspot does with an accepted touch. A handler that returns nothing reports the touch handled; one
// that returns a bool says itself whether it handled the touch (false lets the shape beneath have it).
class Tap {
  public:
    template <std::invocable F>
    requires(!std::same_as<std::remove_cvref_t<F>, Tap>) Tap(F fn) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            fn_ = [fn = std::move(fn)]() mutable {
                fn();
                return true;
            };
        } else {
            fn_ = std::move(fn);
        }
    }
    bool operator()() const { return fn_(); }

  private:
    std::function<bool()> fn_;
};

// Lowers the input hold it was given for, once; later calls do nothing.
using Done = std::function<void()>;

// A way out of a scene.
struct Leave {
    std::string effect = "fade";
    std::string sound{};  // played first, at full scale, when given (a walking sound)
};

// Taking an item: the slot is set and saved, the item added, the art changed, "sfx_takeitem" played and the
// take's line shown.
struct Take {
    int slot = 0;
    int item = 0;
    std::optional<int> line{};                      // none where a caption says it instead
    platform::Ptr<platform::DisplayObject> show{};  // emptied-spot art, shown at the take
    platform::Ptr<platform::DisplayObject> hide{};  // the item's own overlay, hidden at the take
    int hint = 0;                  // a hint step the take also solves (marked before the slot is set)
    std::function<void()> then{};  // what follows in this spot
};

// An item that a use spot accepts: it is used up (or turns into `becomes` in its satchel place, its new icon
// popping in after `delay`), then the hint step is marked, the slot set and saved, then the effect runs.
struct Accept {
    int item = 0;
    int becomes = 0;
    double delay = 0;
    int hint = 0;
    int slot = 0;
    std::function<void()> then{};
};

// A particular other item that the spot answers with something of its own instead of the wrong-item line.
struct Refusal {
    int item = 0;
    std::function<void()> answer{};
};

struct Use {
    std::function<bool()> done{};       // the spot's step is done: every touch is ignored and passed on
    std::function<void()> emptyHand{};  // nothing selected: the spot's own line (or a short animation)
    std::vector<Accept> accepts{};
    std::vector<Refusal> refusals{};
};

class SceneKit {
  public:
    explicit SceneKit(Scene& scene);
    ~SceneKit();
    SceneKit(const SceneKit&) = delete;
    SceneKit& operator=(const SceneKit&) = delete;

    Game& game;
    Scene& scene;
    platform::Group& view() const { return *scene.view; }

    // ---- Art. Each is inserted at the top of `parent` (the scene's group when none is given).

    platform::Ptr<platform::Image> background(const std::string& file, Size size = sceneArtSize,
                                              Pos centre = sceneCentre);
    // At the size given, or at the image's own.
    platform::Ptr<platform::Image> image(const std::string& file, Pos centre, std::optional<Size> size = {},
                                         platform::Group* parent = nullptr);
    // A state overlay: visible (alpha 1) or not (alpha 0) as the slots say when the scene is built.
    platform::Ptr<platform::Image> overlay(const std::string& file, Pos centre, bool shown,
                                           std::optional<Size> size = {}, platform::Group* parent = nullptr);
    // Emptied-spot art: shown once the item is taken; takes touches also while hidden.
    platform::Ptr<platform::Image> emptiedSpot(const std::string& file, Pos centre, bool taken,
                                               std::optional<Size> size = {});
    platform::Ptr<platform::Group> group(platform::Group* parent = nullptr);
    // A group whose content shows only where the mask image is light; the mask is centred at maskCentre in
    // the group's coordinates.
    platform::Ptr<platform::Group> maskedGroup(const std::string& mask, Pos maskCentre = sceneCentre,
                                               platform::Group* parent = nullptr);
    // A filled rectangle (the black dimmers and bands).
    platform::Ptr<platform::Rect> rect(Box box, platform::Color colour, float alpha,
                                       platform::Group* parent = nullptr);
    // Places an object's anchor at a fraction of its size (0.5, 0 is the middle of its top edge: a hinge).
    static void anchor(platform::DisplayObject& obj, float anchorX, float anchorY, Pos at);

    // ---- Hotspots: invisible, hit-testable, above the art added before them. Each says in words what it is
    // (the hotspot view and `hotspots` list it by that name); a full-screen spot of a close-up is its
    // subject, named after the close-up when no name is given.

    platform::Ptr<platform::DisplayObject> spot(std::string name, const Box& shape, Tap tap,
                                                Phases phases = Phases::began);
    platform::Ptr<platform::DisplayObject> spot(std::string name, const Skewed& shape, Tap tap,
                                                Phases phases = Phases::began);
    platform::Ptr<platform::DisplayObject> spot(std::string name, const FullScreen& shape, Tap tap,
                                                Phases phases = Phases::began);
    platform::Ptr<platform::DisplayObject> spot(const FullScreen& shape, Tap tap,
                                                Phases phases = Phases::began);
    platform::Ptr<platform::DisplayObject> spot(std::string name, const MaskedImage& shape, Tap tap,
                                                Phases phases = Phases::began);
    // A shape made elsewhere (a hidden state image made touchable) answers touches.
    platform::Ptr<platform::DisplayObject> spot(std::string name,
                                                const platform::Ptr<platform::DisplayObject>& shape, Tap tap,
                                                Phases phases = Phases::began);
    // The bare shapes, for spots whose handler is given later (water sources, take and use spots).
    platform::Ptr<platform::DisplayObject> shape(std::string name, const Box& shape);
    platform::Ptr<platform::DisplayObject> shape(std::string name, const Skewed& shape);
    platform::Ptr<platform::DisplayObject> shape(std::string name, const FullScreen& shape);
    platform::Ptr<platform::DisplayObject> shape(const FullScreen& shape);
    platform::Ptr<platform::DisplayObject> shape(std::string name, const MaskedImage& shape);
    // The scene's own subject in words (the close-up's "the lost cat sign").
    std::string subject() const;

    // An exit: cleanUp(), then the change to `target`; handled. Named after where it leads ("to creek 2").
    template <class Shape>
    platform::Ptr<platform::DisplayObject> exit(const Shape& shape, const std::string& target,
                                                Leave how = {}) {
        return spot("to " + placeName(target), shape, [this, target, how] { leave(target, how); });
    }
    // "back to the gazebo"
    platform::Ptr<platform::DisplayObject> backStrip(const std::string& target, Leave how = {});
    // A spot that always leads into its close-up, zooming toward the spot's centre.
    platform::Ptr<platform::DisplayObject> closeUpSpot(const Box& box, const std::string& closeUp);
    // The same until `slot` is set; from then on the spot passes every touch on to what lies beneath.
    template <class Shape>
    platform::Ptr<platform::DisplayObject> closeUpSpotUntil(const Shape& shape, const std::string& closeUp,
                                                            int slot) {
        return closeUpSpotUntil(shape, closeUp, std::vector<int>{slot});
    }
    // The same until every one of `slots` is set (both things in the close-up taken, say).
    template <class Shape>
    platform::Ptr<platform::DisplayObject> closeUpSpotUntil(const Shape& shape, const std::string& closeUp,
                                                            std::vector<int> slots) {
        return spot(closeUpName(closeUp), shape,
                    [this, closeUp, at = centreOf(shape), slots = std::move(slots)] {
                        if (std::all_of(slots.begin(), slots.end(), [this](int slot) { return is(slot); }))
                            return false;
                        zoomInto(closeUp, at);
                        return true;
                    });
    }
    // "look at the lost cat sign"
    static std::string closeUpName(const std::string& closeUp) { return "look at " + placeName(closeUp); }

    // ---- Scene changes, from handlers and completions: the scene's cleanUp(), then the change.

    void leave(const std::string& target, const Leave& how = {});
    void goTo(const std::string& target, const std::string& effect = "fade") {
        leave(target, {.effect = effect});
    }
    // Into a close-up: the shown scene zooms toward `at` while the close-up fades in.
    void zoomInto(const std::string& closeUp, Pos at);

    // ---- Items, slots, hints.

    // Whether the selected satchel entry is item i (the whole entry, codes included).
    bool holding(int item) const;
    bool emptyHand() const { return game.currentInv.empty(); }
    std::string entry(int item) const;
    bool is(int slot) const { return game.gameData[slot].boolean(); }
    // gameData[slot] = value, then saveGameData().
    void set(int slot, const Value& value = true);
    // removedHints[n] = 0, then saveRemovedHints().
    void solveHint(int hint);

    void take(const Take& take);
    // A take spot's name as its state has it: "take can of cat food", then "can of cat food (taken)".
    std::string takeName(int item, bool taken) const;
    // Takes while the slot is false; afterwards it ignores every touch and passes it on.
    platform::Ptr<platform::DisplayObject> takeSpot(const platform::Ptr<platform::DisplayObject>& spot,
                                                    Take take);
    // The usual take of a close-up: emptied-spot art that is also the spot.
    platform::Ptr<platform::Image> emptiedTakeSpot(const std::string& file, Pos centre, Take take,
                                                   std::optional<Size> size = {});
    // What a use spot does with the selection (its step not yet done).
    void use(const Use& use);
    platform::Ptr<platform::DisplayObject> useSpot(const platform::Ptr<platform::DisplayObject>& spot,
                                                   Use use);
    // The accepted item's steps, for handlers that test the selection themselves.
    void accept(const Accept& accept);
    void wrongItem() { game.popText(0); }

    // ---- Input holds and animations.

    // Raises busy by 1; the Done lowers it by 1, once.
    Done hold();
    // A one-shot animation that must not be interrupted: busy is raised, the body starts the motions and
    // calls the Done from its last completion. State changes are made and saved by the caller before.
    void oneShot(const std::function<void(Done)>& animation);
    // The first-entry animation of a consequence of a step made elsewhere: while `trigger` holds and the
    // played slot is not set, sets and saves the played slot, holds input and starts the animation after
    // `delay`; returns whether it plays (otherwise the caller draws the end state).
    bool firstEntry(bool trigger, int playedSlot, double delay, std::function<void(Done)> animation);
    // Holds input for `ms`, then runs `then` (the clips that a scene makes after its entry, say).
    void holdFor(double ms, std::function<void()> then = {});

    // A transition owned by this visit.
    platform::TransitionId to(const platform::Ptr<platform::DisplayObject>& obj, PropTargets targets,
                              TweenOptions options = {});
    // A wait inside an animation chain: a step without visible change, owned by this visit like its
    // transitions, so cancelTransitions() ends it too.
    platform::TransitionId wait(double ms, std::function<void()> then);
    // Ends every transition and wait this visit started (idle loops included) where it stands, with no
    // completions: a chain of steps stops at once (a startled animal dropping what it was doing).
    void cancelTransitions();
    // A one-shot timer, dropped if it comes due after the visit.
    platform::TimerId after(double ms, std::function<void()> fn) { return scene.after(ms, std::move(fn)); }
    int random(int lo, int hi) { return game.engine.random.uniform(lo, hi); }

    // ---- What runs until cleanUp().

    // Starts an idle loop now: `cycle` runs at once and again each time the loop's next() is called.
    IdleLoop& idleLoop(IdleLoop::Cycle cycle, IdleLoop::StopBy stopBy = IdleLoop::StopBy::cancel);
    void loopSound(const std::string& name, double scale = 1);
    // A frame clip made from `frames`, inserted into `parent` at `at`; stopped by cleanUp().
    platform::Ptr<Clip> clip(const std::vector<ClipFrame>& frames, Size frameSize, Pos at,
                             platform::Group* parent = nullptr);
    // The pointer's moves, in the scene's coordinates (desktop builds).
    void onMouseMove(std::function<void(Pos)> fn);
    platform::ListenerId everyFrame(std::function<void(double timeMs)> fn);
    // A camera shake of `target` (world/kit/shake.h), owned by the visit.
    Shake& shake(const platform::Ptr<platform::DisplayObject>& target, const ShakeSettings& settings);
    // Any other duty of cleanUp() (particle emitters, say).
    void onCleanUp(std::function<void()> fn);

    // Stops everything above; a second call does nothing more.
    void cleanUp();

  private:
    struct HoldState;
    static Pos centreOf(const Box& box) { return box.centre; }
    static Pos centreOf(const Skewed& skewed) { return skewed.box.centre; }
    platform::Ptr<platform::DisplayObject> hotspot(platform::Ptr<platform::DisplayObject> obj,
                                                   std::string name);
    void listen(platform::DisplayObject& obj, Tap tap, Phases phases);

    std::vector<std::shared_ptr<HoldState>> holds_;
    std::vector<std::unique_ptr<IdleLoop>> loops_;
    std::vector<std::string> sounds_;
    std::vector<platform::Ref<Clip>> clips_;
    std::vector<platform::MouseListenerId> mouseListeners_;
    std::vector<platform::ListenerId> frameListeners_;
    std::vector<std::unique_ptr<Shake>> shakes_;
    std::vector<std::function<void()>> cleanUps_;
};

// File names numbered first to last: numberedFiles("images/kv_genevasad_", 1, 120, ".jpg", 2) gives
// "images/kv_genevasad_01.jpg" ... "images/kv_genevasad_120.jpg".
std::vector<ClipFrame> numberedFiles(const std::string& prefix, int first, int last,
                                     const std::string& suffix, int minDigits = 1);

// A scene built with the kit: it writes build(SceneKit&) and, where it has duties of its own beyond the
// kit's, cleanUpScene().
class KitScene : public Scene {
  public:
    explicit KitScene(Game& game) : Scene(game), kit(*this) {}

    void build() final { build(kit); }
    void cleanUp() final {
        cleanUpScene();
        kit.cleanUp();
    }

  protected:
    virtual void build(SceneKit& kit) = 0;
    virtual void cleanUpScene() {}

    SceneKit kit;
};

}  // namespace creek
