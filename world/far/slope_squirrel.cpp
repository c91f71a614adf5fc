/*
 * Runs the squirrel as a chain of steps, in which the end of a tween or wait calls the next.
 * restDraw() picks hops, a pause or the leap onto the plunger; there plungerDraw() picks another
 * bounce or the jump off, which leads to the far spot, and farDraw() waits or sends it back to
 * restDraw(). Two idle loops move tail and body beside this chain, and scare() replaces it with a
 * last leap.
 */
#include "world/far/slope_squirrel.h"

namespace creek {

namespace {
constexpr double fade = 50;
}

void pressSlopePlunger(SceneKit& kit, const SlopePlunger& p) {
    kit.game.playSFX("kv_sfx_pressplunger", 0.2);
    p.shadow->xScale = p.shadow->yScale = 0.4f;
    const TweenOptions press{.time = 500, .ease = Ease::inQuad};
    // Rod and handle both sink by 45 (370 to 415, 342 to 387) with the same time and easing, so
    // they stay joined; y1 and y2 tilt the handle by lowering its left edge.
    kit.to(p.rod, {{Prop::y, 415}}, press);
    kit.to(p.handle, {{Prop::y, 387}, {Prop::y1, 8}, {Prop::y2, 8}}, press);
    kit.to(p.shadow, {{Prop::xScale, 1}, {Prop::yScale, 1}, {Prop::alpha, 0.5f}}, press);
}

void releaseSlopePlunger(SceneKit& kit, const SlopePlunger& p, bool sound) {
    if (sound) kit.game.playSFX("kv_sfx_releaseplunger", 0.2);
    const TweenOptions release{.time = 700, .ease = Ease::outBounce};
    kit.to(p.rod, {{Prop::y, 370}}, release);
    kit.to(p.handle, {{Prop::y, 342}, {Prop::y1, 0}, {Prop::y2, 0}}, release);
    kit.to(p.shadow, {{Prop::xScale, 0.4f}, {Prop::yScale, 0.4f}, {Prop::alpha, 0}}, release);
}

SlopeSquirrel::SlopeSquirrel(SceneKit& kit, SlopePlunger plunger) : kit_(kit), plunger_(std::move(plunger)) {
    group = kit.group();
    group->x = restSpot.x;
    group->y = restSpot.y;
    shadow = kit.image("images/kv_abovecreek2_squirrelshadow.png", {-10, 30}, {}, group.get());
    shadow->yScale = 0.6f;
    shadow->alpha = 0.6f;
    tail = kit.image("images/kv_abovecreek2_squirreltail.png", {-60, 12}, {}, group.get());
    body = kit.image("images/kv_abovecreek2_squirrel.png", {0, 0}, {}, group.get());
    leaping = kit.overlay("images/kv_abovecreek2_jumpingsquirrel.png", {35, -30}, false, {}, group.get());
    auto& display = kit.game.engine.display;
    const auto sheet = display.newImageSheet("images/kv_imagesheet_squirrel.png", 226, 168, 17);
    running = display.newSprite(group.get(), sheet,
                                {{.name = "normal", .start = 1, .count = 17, .time = 600, .loopCount = 0}});
    running->x = -59;
    running->y = -30;
    running->alpha = 0;
}

int SlopeSquirrel::draw() {
    auto& dice = kit_.game.runState<SquirrelDice>("kv_abovecreek2.dice");
    return dice.draw ? dice.draw(1, 100) : kit_.random(1, 100);
}

void SlopeSquirrel::start() {
    kit_.idleLoop([this](IdleLoop& loop) {
        // Both loops move only the path corners, which leaves x, y and alpha to hops() and leap(),
        // as these animate the same images meanwhile.
        const float a = float(loop.random(-5, -1));
        loop.to(tail, {{Prop::x1, a}, {Prop::y1, a}, {Prop::x2, a}, {Prop::y2, a}}, {.time = 50});
        loop.to(tail, {{Prop::x1, 0}, {Prop::y1, 0}, {Prop::x2, 0}, {Prop::y2, 0}},
                {.time = 50, .delay = 50, .onComplete = [&loop] { loop.next(); }});
    });
    kit_.idleLoop([this](IdleLoop& loop) {
        const float b = float(loop.random(1, 3));
        loop.to(body, {{Prop::y1, b}, {Prop::y4, b}}, {.time = 200});
        loop.to(body, {{Prop::y1, 0}, {Prop::y4, 0}},
                {.time = 200, .delay = 200, .onComplete = [&loop] { loop.next(); }});
    });
    kit_.wait(1000, [this] { restDraw(); });
}

void SlopeSquirrel::moveGroup(Pos to, double ms, std::function<void()> then) {
    kit_.to(group, {{Prop::x, to.x}, {Prop::y, to.y}}, {.time = ms, .onComplete = std::move(then)});
}

// The resting parts give way to the leaping squirrel, which rises and comes down within the group.
void SlopeSquirrel::leap(Leap kind) {
    // An earlier leap leaves the image turned by -10, and scare() may cut one off halfway, so
    // rotation and corners are set afresh.
    leaping->rotation = 0;
    leaping->path.x1 = leaping->path.x4 = -30;
    leaping->path.y1 = leaping->path.y4 = 30;
    for (const auto& part : {shadow, tail, body}) kit_.to(part, {{Prop::alpha, 0}}, {.time = fade});
    kit_.to(leaping, {{Prop::alpha, 1}}, {.time = fade});
    kit_.to(leaping, {{Prop::x1, 0}, {Prop::y1, 0}, {Prop::x4, 0}, {Prop::y4, 0}}, {.time = 200});
    // The swap back starts one fade before touchdown: the fall ends at 350 + 350 = 700 ms, or 400
    // + 400 = 800 for the bounce, and the resting parts are fully back at that moment.
    double landing = 650;
    if (kind == Leap::bounce) {
        landing = 750;
        kit_.to(leaping, {{Prop::x, 20}, {Prop::y, -250}, {Prop::rotation, -10}},
                {.time = 400, .ease = Ease::outQuad});
        kit_.to(leaping, {{Prop::x, 35}, {Prop::y, -30}}, {.time = 400, .delay = 400, .ease = Ease::inQuad});
    } else {
        kit_.to(leaping, {{Prop::y, kind == Leap::high ? -200.f : -140.f}},
                {.time = 400, .ease = Ease::outQuad});
        kit_.to(leaping, {{Prop::y, -30}, {Prop::rotation, -10}},
                {.time = 350, .delay = 350, .ease = Ease::inQuad});
    }
    for (const auto& part : {shadow, tail, body})
        kit_.to(part, {{Prop::alpha, 1}}, {.time = fade, .delay = landing});
    kit_.to(leaping, {{Prop::alpha, 0}}, {.time = fade, .delay = landing});
    kit_.to(leaping, {{Prop::x1, -30}, {Prop::y1, 30}, {Prop::x4, -30}, {Prop::y4, 30}},
            {.time = 100, .delay = landing - 50});
}

void SlopeSquirrel::hops(std::vector<Pos> targets, std::size_t next) {
    // Each call makes one 400 ms hop and passes the list on with the next index; past the last
    // target the squirrel draws again. An empty list would draw at once.
    if (next == targets.size()) return restDraw();
    // Body and tail both rise by 40 (0 to -40, 12 to -28), so they stay together, while the shadow
    // shrinks and pales until they land.
    kit_.to(body, {{Prop::y, -40}}, {.time = 200});
    kit_.to(body, {{Prop::y, 0}}, {.time = 200, .delay = 200});
    kit_.to(tail, {{Prop::y, -28}}, {.time = 200});
    kit_.to(tail, {{Prop::y, 12}}, {.time = 200, .delay = 200});
    kit_.to(shadow, {{Prop::xScale, 0.8f}, {Prop::yScale, 0.5f}, {Prop::alpha, 0.4f}}, {.time = 200});
    kit_.to(shadow, {{Prop::xScale, 1}, {Prop::yScale, 0.6f}, {Prop::alpha, 0.6f}},
            {.time = 200, .delay = 200});
    // Copied out first, because the callback below moves the vector away and the order in which
    // arguments are evaluated isn't fixed.
    const Pos target = targets[next];
    moveGroup(target, 400,
              [this, targets = std::move(targets), next]() mutable { hops(std::move(targets), next + 1); });
}

void SlopeSquirrel::restDraw() {
    // Out of 100 draws, 19 give the long round of hops, 20 the short one, 20 a pause of a second
    // and 41 the leap.
    const int n = draw();
    if (n <= 19)
        hops({{520, 130}, {480, 110}, {520, 130}, restSpot}, 0);
    else if (n <= 39)
        hops({{480, 160}, restSpot}, 0);
    else if (n <= 59)
        kit_.wait(1000, [this] { restDraw(); });
    else
        leapOntoPlunger();
}

void SlopeSquirrel::leapOntoPlunger() {
    leap(Leap::shortLeap);
    // The 700 ms match the short leap's length, so press() begins as the squirrel touches down.
    moveGroup({780, 300}, 700, [this] { press(); });
}

// The squirrel sinks with the plunger.
void SlopeSquirrel::press() {
    pressSlopePlunger(kit_, plunger_);
    // Uses the time and easing of the plunger's own tweens, so the squirrel stays on the handle.
    // The choice of what follows waits until it is fully down.
    kit_.to(group, {{Prop::y, 347}},
            {.time = 500, .ease = Ease::inQuad, .onComplete = [this] { plungerDraw(); }});
}

void SlopeSquirrel::release(bool sound) { releaseSlopePlunger(kit_, plunger_, sound); }

void SlopeSquirrel::plungerDraw() {
    // Each press ends in a new draw, so bounces repeat, at 69 in 100, until a draw of 70 or more.
    if (draw() <= 69)
        kit_.wait(200, [this] { bounce(); });
    else
        jumpOff();
}

// The plunger springs back under it; the next press takes over the group's height as the release ends.
void SlopeSquirrel::bounce() {
    release(true);
    leap(Leap::bounce);
    kit_.to(group, {{Prop::y, 300}}, {.time = 800});
    // By 700 ms the release tweens are over, so the press doesn't compete with them for rod and
    // handle; the leap's own fall still has 100 ms to go.
    kit_.wait(700, [this] { press(); });
}

void SlopeSquirrel::jumpOff() {
    release(true);
    leap(Leap::high);
    // Mirrors the whole group to face left; it stays so through runAway() until stopAtFarSpot()
    // turns it back.
    kit_.to(group, {{Prop::xScale, -1}}, {.time = 200});
    moveGroup({500, 540}, 700, [this] { runAway(); });
}

// Swaps the resting parts for the running sprite or back. The shadow is kept at 0.2 during the run
// instead of vanishing.
void SlopeSquirrel::showRunning(bool run) {
    kit_.to(shadow, {{Prop::alpha, run ? 0.2f : 1.f}}, {.time = fade});
    kit_.to(body, {{Prop::alpha, run ? 0.f : 1.f}}, {.time = fade});
    kit_.to(tail, {{Prop::alpha, run ? 0.f : 1.f}}, {.time = fade});
    kit_.to(running, {{Prop::alpha, run ? 1.f : 0.f}}, {.time = fade});
}

void SlopeSquirrel::runAway() {
    running->play();
    running->rotation = -15;
    showRunning(true);
    moveGroup(farSpot, 1200, [this] { stopAtFarSpot(); });
}

void SlopeSquirrel::stopAtFarSpot() {
    running->pause();
    showRunning(false);
    kit_.to(group, {{Prop::xScale, 1}}, {.time = 200, .onComplete = [this] { farDraw(); }});
}

void SlopeSquirrel::farDraw() {
    // 39 draws in 100 wait another second and draw again; the others run back.
    if (draw() <= 39)
        kit_.wait(1000, [this] { farDraw(); });
    else
        runBack();
}

void SlopeSquirrel::runBack() {
    running->play();
    kit_.to(running, {{Prop::rotation, -30}}, {.time = 200});
    showRunning(true);
    moveGroup({250, 300}, 400, [this] { leapHome(); });
}

void SlopeSquirrel::leapHome() {
    running->pause();
    // Only the sprite is faded here: showRunning(false) would bring body and tail in while leap()
    // is hiding them until the landing.
    kit_.to(running, {{Prop::alpha, 0}}, {.time = fade});
    leap(Leap::shortLeap);
    moveGroup(restSpot, 700, [this] { kit_.wait(300, [this] { restDraw(); }); });
}

void SlopeSquirrel::scare(std::function<void()> then) {
    // Must come first, as it would also cancel the tweens started below.
    kit_.cancelTransitions();
    release(false);
    leap(Leap::high);
    kit_.to(group, {{Prop::xScale, -1}}, {.time = 200});
    // Same leap and landing point as jumpOff(), but the caller's callback takes the place of
    // runAway().
    moveGroup({500, 540}, 700, std::move(then));
}

}  // namespace creek
