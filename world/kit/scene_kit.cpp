/*
 * Builds a scene's art and hotspots, carries out its item, slot and hint steps, and tracks what
 * has to end with the visit. Touches enter through listen(), which drops them while game.busy is
 * raised, and go on to a Tap; take and use spots lead from there to take(), use() and accept().
 * Animations block input through hold(), whose Done gives it back. Loops, sounds, clips and
 * listeners are recorded as they start, so that cleanUp() can stop them before the director
 * changes scene.
 */
#include "world/kit/scene_kit.h"

#include "shell/inventory_entry.h"
#include "world/kit/shake.h"

#include <algorithm>

namespace creek {

using platform::DisplayObject;
using platform::Group;
using platform::Image;
using platform::Ptr;
using platform::TouchEvent;
using platform::TouchPhase;

// Owned by the kit's list and watched weakly by the Done. Whichever lowers busy first, the Done or
// the kit's destructor, sets the flag, and the other then leaves busy alone.
struct SceneKit::HoldState {
    bool released = false;
};

SceneKit::SceneKit(Scene& owner) : game(owner.game), scene(owner) {}

// After cleanUp() the mouse and clip lists are already empty. Holds are another matter: cleanUp()
// leaves them alone, so one still open keeps busy raised until its Done runs or the kit is
// destroyed here.
SceneKit::~SceneKit() {
    // Nothing of this visit may run on: the listeners that the engine would still call go, and an input
    // hold whose animation can no longer end is given back rather than locking the game.
    for (auto id : mouseListeners_) game.engine.input.removeMouseListener(id);
    for (auto& clip : clips_) {
        if (auto c = clip.lock()) c->stop();
    }
    for (auto& state : holds_) {
        if (!state->released) {
            state->released = true;
            --game.busy;
        }
    }
}

// ---- Art

Ptr<Image> SceneKit::background(const std::string& file, Size size, Pos centre) {
    return image(file, centre, size);
}

Ptr<Image> SceneKit::image(const std::string& file, Pos centre, std::optional<Size> size, Group* parent) {
    auto& display = game.engine.display;
    Group* into = parent ? parent : scene.view.get();
    auto img =
        size ? display.newImageRect(into, file, size->width, size->height) : display.newImage(into, file);
    img->x = centre.x;
    img->y = centre.y;
    return img;
}

Ptr<Image> SceneKit::overlay(const std::string& file, Pos centre, bool shown, std::optional<Size> size,
                             Group* parent) {
    auto img = image(file, centre, size, parent);
    img->alpha = shown ? 1.f : 0.f;
    return img;
}

Ptr<Image> SceneKit::emptiedSpot(const std::string& file, Pos centre, bool taken, std::optional<Size> size) {
    auto img = overlay(file, centre, taken, size);
    img->isHitTestable = true;
    return img;
}

Ptr<Group> SceneKit::group(Group* parent) {
    return game.engine.display.newGroup(parent ? parent : scene.view.get());
}

Ptr<Group> SceneKit::maskedGroup(const std::string& mask, Pos maskCentre, Group* parent) {
    auto g = group(parent);
    game.engine.display.setMask(*g, mask);
    // The mask can be placed only once setMask() has attached it.
    g->mask->x = maskCentre.x;
    g->mask->y = maskCentre.y;
    return g;
}

Ptr<platform::Rect> SceneKit::rect(Box box, platform::Color colour, float alpha, Group* parent) {
    auto r = game.engine.display.newRect(parent ? parent : scene.view.get(), box.centre.x, box.centre.y,
                                         box.width, box.height);
    r->tint = colour;
    r->alpha = alpha;
    return r;
}

// The position given is that of the anchor, not of the centre: an object 100 high with anchor
// (0.5, 0) at (480, 100) hangs from y 100 down to y 200.
void SceneKit::anchor(DisplayObject& obj, float anchorX, float anchorY, Pos at) {
    obj.anchorX = anchorX;
    obj.anchorY = anchorY;
    obj.x = at.x;
    obj.y = at.y;
}

// ---- Hotspots

Ptr<DisplayObject> SceneKit::hotspot(Ptr<DisplayObject> obj, std::string name) {
    obj->alpha = 0;
    obj->isHitTestable = true;
    obj->name = std::move(name);
    return obj;
}

std::string SceneKit::subject() const { return placeName(scene.moduleName()); }

Ptr<DisplayObject> SceneKit::shape(std::string name, const Box& box) {
    return hotspot(
        game.engine.display.newRect(scene.view.get(), box.centre.x, box.centre.y, box.width, box.height),
        std::move(name));
}

Ptr<DisplayObject> SceneKit::shape(std::string name, const Skewed& skewed) {
    auto obj = shape(std::move(name), skewed.box);
    obj->path = skewed.corners;
    return obj;
}

Ptr<DisplayObject> SceneKit::shape(std::string name, const FullScreen& full) {
    return shape(std::move(name), Box{full.size.width, full.size.height, sceneCentre});
}

Ptr<DisplayObject> SceneKit::shape(const FullScreen& full) { return shape(subject(), full); }

Ptr<DisplayObject> SceneKit::shape(std::string name, const MaskedImage& masked) {
    auto img = image(masked.file, masked.centre, masked.size);
    game.engine.display.setMask(*img, masked.mask);
    return hotspot(img, std::move(name));
}

void SceneKit::listen(DisplayObject& obj, Tap tap, Phases phases) {
    obj.setTouchListener([this, tap = std::move(tap), phases](const TouchEvent& event) {
        // A Tap is not told the phase, so under Phases::all the handler runs for each phase of one
        // touch and cannot tell them apart.
        if (phases == Phases::began && event.phase != TouchPhase::began) return false;
        // Dropped, not queued: a touch during a hold or a scene change does nothing.
        if (game.busy > 0) return false;
        return tap();
    });
}

// The shape overloads make the named shape and then join the overload for existing objects, which
// alone attaches the listener; the empty name passed there leaves the shape's own in place.
Ptr<DisplayObject> SceneKit::spot(std::string name, const Box& s, Tap tap, Phases phases) {
    return spot({}, shape(std::move(name), s), tap, phases);
}
Ptr<DisplayObject> SceneKit::spot(std::string name, const Skewed& s, Tap tap, Phases phases) {
    return spot({}, shape(std::move(name), s), tap, phases);
}
Ptr<DisplayObject> SceneKit::spot(std::string name, const FullScreen& s, Tap tap, Phases phases) {
    return spot({}, shape(std::move(name), s), tap, phases);
}
Ptr<DisplayObject> SceneKit::spot(const FullScreen& s, Tap tap, Phases phases) {
    return spot({}, shape(s), tap, phases);
}
Ptr<DisplayObject> SceneKit::spot(std::string name, const MaskedImage& s, Tap tap, Phases phases) {
    return spot({}, shape(std::move(name), s), tap, phases);
}
// An empty name keeps the one the object has.
Ptr<DisplayObject> SceneKit::spot(std::string name, const Ptr<DisplayObject>& obj, Tap tap, Phases phases) {
    if (!name.empty()) obj->name = std::move(name);
    obj->isHitTestable = true;
    listen(*obj, std::move(tap), phases);
    return obj;
}

Ptr<DisplayObject> SceneKit::backStrip(const std::string& target, Leave how) {
    auto obj = exit(backStripBox, target, std::move(how));
    obj->name = "back to " + placeName(target);
    return obj;
}

Ptr<DisplayObject> SceneKit::closeUpSpot(const Box& box, const std::string& closeUp) {
    return spot(closeUpName(closeUp), box, [this, box, closeUp] { zoomInto(closeUp, box.centre); });
}

// ---- Scene changes

void SceneKit::leave(const std::string& target, const Leave& how) {
    // playSFX() is not recorded in sounds_, so the kit's clean-up that follows does not stop this
    // sound.
    if (!how.sound.empty()) game.playSFX(how.sound);
    scene.cleanUp();
    game.director.changeScene(target, how.effect);
}

void SceneKit::zoomInto(const std::string& closeUp, Pos at) {
    scene.cleanUp();
    game.director.changeScene(closeUp, "zoomAndFade", at.x, at.y);
}

// ---- Items, slots, hints

bool SceneKit::holding(int item) const { return game.currentInv == game.invnames[item]; }

std::string SceneKit::entry(int item) const { return std::string(game.invnames[item]); }

void SceneKit::set(int slot, const Value& value) {
    game.gameData[slot] = value;
    game.saveGameData();
}

void SceneKit::solveHint(int hint) {
    game.removedHints[hint] = 0;
    game.saveRemovedHints();
}

// The hint and the slot are saved before the art changes, and the follow-up runs last, so it finds
// the slot set and the item already added. A hint of 0 means none.
void SceneKit::take(const Take& t) {
    if (t.hint) solveHint(t.hint);
    set(t.slot, true);
    game.updateInventory(t.item);
    if (t.show) t.show->alpha = 1;
    if (t.hide) t.hide->alpha = 0;
    game.playSFX("sfx_takeitem");
    if (t.line) game.popText(*t.line);
    if (t.then) t.then();
}

std::string SceneKit::takeName(int item, bool taken) const {
    const std::string name(displayName(game.invnames[item]));
    return taken ? name + " (taken)" : "take " + name;
}

Ptr<DisplayObject> SceneKit::takeSpot(const Ptr<DisplayObject>& obj, Take t) {
    const std::string item(displayName(game.invnames[t.item]));
    obj->name = takeName(t.item, is(t.slot));
    // Without the art, the spot's placeholder says what can be taken there until it is: the emptied-spot art
    // while it waits hidden, the item's own art while it is shown.
    if (auto* emptied = dynamic_cast<platform::Image*>(t.show.get())) emptied->waitingLabel = item;
    if (auto* own = dynamic_cast<platform::Image*>(t.hide.get()); own && own->placeholderLabel.empty())
        own->placeholderLabel = item;
    // Once the item is taken the spot offers nothing more: it stops listening, and touches go on to what lies
    // beneath, as they would through a listener that passes them on.
    if (is(t.slot)) return obj;
    return spot({}, obj, [this, t = std::move(t), spent = platform::Ref<DisplayObject>(obj)] {
        // The slot is read again at each touch, because something else may have set it after the
        // spot was built.
        if (is(t.slot)) return false;
        // The spot is renamed and stops listening before take() runs, since the take's follow-up
        // may leave the scene.
        if (auto taken = spent.lock()) {
            taken->name = takeName(t.item, true);
            taken->clearTouchListener();  // the input calls a copy of the listener: this one may go
        }
        take(t);
        return true;
    });
}

Ptr<Image> SceneKit::emptiedTakeSpot(const std::string& file, Pos centre, Take t, std::optional<Size> size) {
    auto art = emptiedSpot(file, centre, is(t.slot), size);
    // The art becomes its own t.show before the Take is moved into the spot, so the take reveals
    // the very image that was touched. If the slot was set at the build, the art is already shown
    // and takeSpot() adds no listener.
    t.show = art;
    takeSpot(art, std::move(t));
    return art;
}

// For becomes, hint and slot, 0 means absent, so an item, hint or slot numbered 0 cannot be given
// there. The follow-up runs last, when the satchel, hint and slot are up to date.
void SceneKit::accept(const Accept& a) {
    if (a.becomes)
        game.updateInventory(entry(a.item), entry(a.becomes), a.delay);
    else
        game.updateInventory(entry(a.item), 0);
    if (a.hint) solveHint(a.hint);
    if (a.slot) set(a.slot, true);
    if (a.then) a.then();
}

// The first match ends the search: an item listed under both accepts and refusals is accepted. An
// empty hand never reaches the wrong-item line, even when the spot has no answer of its own for
// it.
void SceneKit::use(const Use& u) {
    if (emptyHand()) {
        if (u.emptyHand) u.emptyHand();
        return;
    }
    for (const auto& a : u.accepts) {
        if (holding(a.item)) return accept(a);
    }
    for (const auto& r : u.refusals) {
        if (holding(r.item)) return r.answer();
    }
    wrongItem();
}

Ptr<DisplayObject> SceneKit::useSpot(const Ptr<DisplayObject>& obj, Use u) {
    return spot({}, obj, [this, u = std::move(u)] {
        // Asked at each touch, so the spot falls quiet as soon as its step is done, wherever that
        // happened. Unlike a take spot it keeps its listener; without a done test it goes on
        // answering.
        if (u.done && u.done()) return false;
        use(u);
        return true;
    });
}

// ---- Holds and animations

Done SceneKit::hold() {
    auto state = std::make_shared<HoldState>();
    // Released states are swept here so that the list does not grow with each hold. The Done of a
    // swept state finds its weak pointer expired and returns.
    std::erase_if(holds_, [](const auto& h) { return h->released; });
    holds_.push_back(state);
    ++game.busy;
    // The kit is touched only after the lock succeeds. The state lives in holds_, so a Done called
    // after the kit is gone returns early. With two holds busy is raised by 2, and calling the
    // first Done twice still lowers it by only 1.
    return [this, weak = std::weak_ptr<HoldState>(state)] {
        auto s = weak.lock();
        if (!s || s->released) return;
        s->released = true;
        --game.busy;
    };
}

// The animation has to call its Done on whatever path it ends; otherwise input stays blocked until
// the kit is destroyed.
void SceneKit::oneShot(const std::function<void(Done)>& animation) { animation(hold()); }

bool SceneKit::firstEntry(bool trigger, int playedSlot, double delay, std::function<void(Done)> animation) {
    if (!trigger || is(playedSlot)) return false;
    set(playedSlot, true);
    // The hold covers the delay as well as the animation. The played slot is already saved, so a
    // visit broken off midway does not replay it: the next entry returns false and the caller
    // draws the end state.
    auto done = hold();
    after(delay, [animation = std::move(animation), done] { animation(done); });
    return true;
}

void SceneKit::holdFor(double ms, std::function<void()> then) {
    auto done = hold();
    after(ms, [then = std::move(then), done] {
        // The follow-up runs before the hold is lowered. If it takes a hold of its own, busy goes
        // from 1 to 2 and back to 1, leaving no gap in which a touch could slip through.
        if (then) then();
        done();
    });
}

platform::TransitionId SceneKit::to(const Ptr<DisplayObject>& obj, PropTargets targets,
                                    TweenOptions options) {
    // An owner set by the caller is replaced, because cancelTransitions() finds this visit's
    // motions by scene.owner.
    options.owner = scene.owner;
    return game.engine.motion.to(obj, std::move(targets), std::move(options));
}

platform::TransitionId SceneKit::wait(double ms, std::function<void()> then) {
    return game.engine.motion.wait(ms, std::move(then), scene.owner);
}

void SceneKit::cancelTransitions() { game.engine.motion.cancelOwner(scene.owner); }

// ---- What runs until cleanUp()

IdleLoop& SceneKit::idleLoop(IdleLoop::Cycle cycle, IdleLoop::StopBy stopBy) {
    // Held by pointer, so the reference returned stays valid when the vector grows, even if the
    // cycle starts another loop while start() is running.
    loops_.push_back(std::make_unique<IdleLoop>(scene, std::move(cycle), stopBy));
    auto& loop = *loops_.back();
    loop.start();
    return loop;
}

void SceneKit::loopSound(const std::string& name, double scale) {
    game.playLoopingSFX(name, scale);
    // Starting the same sound again, say at another scale, reaches the game each time but adds no
    // second name to the list.
    if (std::find(sounds_.begin(), sounds_.end(), name) == sounds_.end()) sounds_.push_back(name);
}

Ptr<Clip> SceneKit::clip(const std::vector<ClipFrame>& frames, Size frameSize, Pos at, Group* parent) {
    auto c = game.movieclip.newAnimation(frames, frameSize.width, frameSize.height);
    c->x = at.x;
    c->y = at.y;
    (parent ? parent : scene.view.get())->insert(c);
    // The list holds only a weak reference: a clip that has been dropped earlier is not kept alive
    // and is skipped when clips are stopped.
    clips_.push_back(c);
    return c;
}

void SceneKit::onMouseMove(std::function<void(Pos)> fn) {
    mouseListeners_.push_back(
        game.engine.input.addMouseListener([this, fn = std::move(fn)](float x, float y) {
            fn(scene.view->contentToLocal({x, y}));
        }));
}

platform::ListenerId SceneKit::everyFrame(std::function<void(double)> fn) {
    const auto id = game.engine.frames.add(std::move(fn), scene.owner);
    frameListeners_.push_back(id);
    return id;
}

Shake& SceneKit::shake(const platform::Ptr<platform::DisplayObject>& target, const ShakeSettings& settings) {
    // The kit owns the Shake until its own destruction, so the reference stays valid even after
    // cleanUp().
    return *shakes_.emplace_back(std::make_unique<Shake>(*this, target, settings));
}

void SceneKit::onCleanUp(std::function<void()> fn) { cleanUps_.push_back(std::move(fn)); }

// The extra duties run last, after the kit's own loops, sounds, clips and listeners have stopped.
// Stopped loops stay in loops_, which keeps the references from idleLoop() valid.
void SceneKit::cleanUp() {
    for (auto& loop : loops_) loop->stop();
    // Each name once: a second stop could reach the same loop started by the next scene.
    for (const auto& name : sounds_) game.stopLoopingSFX(name);
    sounds_.clear();
    for (auto& clip : clips_) {
        if (auto c = clip.lock()) c->stop();
    }
    clips_.clear();
    for (auto id : mouseListeners_) game.engine.input.removeMouseListener(id);
    mouseListeners_.clear();
    for (auto id : frameListeners_) game.engine.frames.remove(id);
    frameListeners_.clear();
    // The duties are moved out before they run, so one that calls cleanUp() again cannot run the
    // list twice, and one that registers another duty does not disturb this loop; the new duty
    // waits for the next cleanUp().
    auto duties = std::move(cleanUps_);
    cleanUps_.clear();
    for (auto& duty : duties) duty();
}

// Both ends are included, and a last below first gives an empty list.
std::vector<ClipFrame> numberedFiles(const std::string& prefix, int first, int last,
                                     const std::string& suffix, int minDigits) {
    std::vector<ClipFrame> files;
    for (int n = first; n <= last; ++n) {
        std::string digits = std::to_string(n);
        // With minDigits 3, 7 gets two zeros and becomes 007. The test must come before the
        // subtraction, which is unsigned: for 120 with minDigits 2 it would wrap round to a huge
        // count of zeros.
        if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
        files.emplace_back(prefix + digits + suffix);
    }
    return files;
}

}  // namespace creek
