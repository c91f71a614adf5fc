// The bank above the creek. The tracker finds a geocache buried at the left edge, and the cache blinks once
// its leaves are cleared away; a little red wagon without a wheel stands on the slope, and once it has its
// wheel it rolls down the bank into the creek. Paths lead on to the clearing and further along the bank.
#include "world/far/geocache_lights.h"
#include "world/kit/shake.h"

namespace creek {

class KvAbovecreek1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box digSpot{150, 150, {80, 300}};
    static constexpr Skewed wagonSpot{{330, 300, {533, 321}}, {.x4 = -90}};

    // The wagon that rolls down, in pieces, each placed relative to the wagon.
    struct Wagon {
        platform::Ptr<platform::Group> outer, inner;
        platform::Ptr<platform::Image> rearAxle, frontAxle, body, handle;
    };

    void build(SceneKit& kit) override {
        const bool cleared = kit.is(geocacheLeavesCleared), dugUp = kit.is(geocacheDugUp);
        const bool fitted = kit.is(wagonWheelFitted), rolled = kit.is(wagonRolledDown);
        kit.background("images/kv_abovecreek1_bg.jpg");
        kit.overlay("images/kv_abovecreek1_geocache1.jpg", digSpot.centre, cleared && !dugUp);
        kit.overlay("images/kv_abovecreek1_geocache2.jpg", digSpot.centre, cleared && dugUp);
        auto lights = geocacheLights(kit, "images/kv_abovecreek1_led",
                                     {digSpot.centre, digSpot.centre, digSpot.centre, digSpot.centre});
        kit.overlay("images/kv_abovecreek1_wagon1.jpg", wagonSpot.box.centre, !fitted);
        if (fitted && !rolled) wagon_ = rollingWagon(kit);
        kit.overlay("images/kv_abovecreek1_boxtrap1.jpg", {180, 75},
                    !kit.is(safeBlownOpen) && !kit.is(boxTrapDown));
        kit.overlay("images/kv_abovecreek1_boxtrap2.jpg", {180, 75}, kit.is(safeBlownOpen));

        kit.spot("the place to dig", digSpot, [&kit] {
            if (!kit.is(geocacheLocated) || kit.is(geocacheDugUp)) return false;
            kit.zoomInto("kv_closeup_geocache", digSpot.centre);
            return true;
        });
        kit.closeUpSpotUntil(wagonSpot, "kv_closeup_wagon", wagonWheelFitted);
        kit.exit(Skewed{{500, 500, {810, 200}}, {.x2 = 140}}, "kv_abovecreek2");
        kit.exit(Skewed{{400, 300, {180, 75}}, {.x3 = -50}}, "kv_clearing");
        kit.backStrip("kv_creek3");

        // Saved before the roll, so it plays on one visit only, also when the game is left meanwhile.
        kit.firstEntry(fitted, wagonRolledDown, 1000, [this](Done done) { roll(done); });
        if (kit.is(trackerTaken) && !dugUp)
            chaseLights(kit, lights, [&kit] { return kit.is(geocacheLeavesCleared) ? 1.f : 0.f; });
        game.saveMapLocation(62);
    }

    static Wagon rollingWagon(SceneKit& kit) {
        Wagon w;
        w.outer = kit.group();
        w.outer->x = 662;
        w.outer->y = 412;
        w.inner = kit.group(w.outer.get());
        kit.image("images/kv_abovecreek1_shadow.png", {-160, -30}, {}, w.inner.get())->alpha = 0.8f;
        w.rearAxle = kit.image("images/kv_abovecreek1_rearaxle.png", {-241, -52}, {}, w.inner.get());
        w.frontAxle = kit.image("images/kv_abovecreek1_frontaxle.png", {-76, -2}, {}, w.inner.get());
        w.body = kit.image("images/kv_abovecreek1_wagonbody.png", {-154, -87}, {}, w.inner.get());
        w.handle = kit.image("images/kv_abovecreek1_wagonhandle.png", {}, {}, w.inner.get());
        SceneKit::anchor(*w.handle, 1, 1, {0, 0});
        return w;
    }

    // Down the bank, rattling harder and harder, and off the bottom right into the creek.
    void roll(const Done& done) {
        game.playSFX("kv_sfx_rollwagon");
        auto& rattle =
            kit.shake(wagon_.inner, {.amplitude = 0.025f, .change = 0.025f, .rangeX = 0, .rangeY = 2});
        const TweenOptions down{.time = 2200, .ease = Ease::inQuad};
        kit.to(wagon_.handle, {{Prop::x, -60}, {Prop::y, 60}}, down);
        kit.to(wagon_.rearAxle, {{Prop::x, -280}, {Prop::y, -30}}, down);
        kit.to(wagon_.frontAxle, {{Prop::x, -150}, {Prop::y, 40}, {Prop::rotation, 20}, {Prop::xScale, 1.2f}},
               down);
        kit.to(wagon_.body, {{Prop::x2, -80}, {Prop::y2, 40}, {Prop::x3, -80}, {Prop::y3, 60}}, down);
        kit.to(wagon_.handle, {{Prop::rotation, 10}}, {.time = 600, .delay = 400, .ease = Ease::inQuad});
        kit.to(wagon_.handle, {{Prop::rotation, 0}}, {.time = 1000, .delay = 1000, .ease = Ease::outBounce});
        auto arrived = down;
        arrived.onComplete = [this, &rattle, done] {
            done();
            rattle.stop();
            kit.goTo("kv_creek3");
        };
        kit.to(wagon_.outer, {{Prop::x, 1100}, {Prop::y, 1000}}, arrived);
    }

    Wagon wagon_;
};

CREEK_SCENE("kv_abovecreek1", KvAbovecreek1);

}  // namespace creek
