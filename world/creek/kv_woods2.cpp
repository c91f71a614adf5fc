// The woods between the gazebo and the ranger station. A glowing pile of rocks blocks the way on to woods 5
// until the long metal bar pries it away and the rocks tumble off to the right. Far off are the ranger
// station's door, the tunnel grate at woods 5 and, while it burns, the fire pit's campfire.
#include <array>

#include "world/kit/firepit_fire.h"
#include "world/kit/shake.h"

namespace creek {

class KvWoods2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // Choices where the art's places are not given: the pile's spot takes the right part of the view from
    // the ranger station's spot (x -100 to 400) to past its right edge, over its full height; the rocks lie
    // on it, above the tumbling rocks' end line y 460; the distant door stands in the station's spot, the
    // grate beyond the pile and the campfire still where the shrunken fire group's middle (770 + 0.2 * 480,
    // -36 + 0.2 * 320) lies.
    static constexpr Box pileSpot{650, 726, {725, 320}};
    static constexpr Box stationSpot{500, 460, {150, 200}};
    static constexpr Pos rocksAt{725, 290};
    static constexpr Pos doorAt{150, 200}, grateAt{760, 120}, campfireAt{866, 28};
    static constexpr int rockCount = 22;

    void build(SceneKit& kit) override {
        const bool blocked = !kit.is(rockPileCleared);
        kit.background("images/kv_woods2_bg.jpg");
        if (blocked) flatPile_ = kit.background("images/kv_woods2_bg2.jpg");
        kit.overlay("images/kv_woods2_grateopen.jpg", grateAt, kit.is(tunnelGrate2Opened));
        campfire_ = kit.overlay("images/kv_woods2_fire.jpg", campfireAt, false);
        if (kit.is(fireLit)) distantFire(kit);
        rocks_ = kit.group();
        auto barGroup = kit.maskedGroup("images/kv_woods2_bargroupmask.jpg");
        bar_ = kit.overlay("images/kv_woods2_bar.png", {223, 203}, false, {}, barGroup.get());
        glowGroup_ = kit.group();
        auto block = kit.image("images/kv_woods2_rockblock.jpg", {1042, 320}, Size{314, 726});
        game.engine.display.setMask(*block, "images/kv_woods2_rockblockmask.jpg");
        kit.overlay("images/kv_woods2_doorclosed.jpg", doorAt, !kit.is(stationDoorOpened));

        kit.spot("the pile of leaves", pileSpot, [this] { tapPile(); });
        kit.exit(stationSpot, "kv_outsiderangerstation");
        kit.backStrip("kv_outsidegazebo");

        if (blocked) kit.holdFor(1200, [this] { layRocks(); });
        game.saveMapLocation(40);
    }

    // The fire pit's campfire seen from afar: its particle fire in a layer at a fifth of its size, at
    // (770, -36) and alpha 0.4; cleanUp() clears the particles and shows the still at 0.8 for the fade out.
    void distantFire(SceneKit& kit) {
        fire_.emplace(kit, firepitLayer(kit));
        distantFirepitFire(*fire_, {.scale = 0.2f, .at = {770, -36}, .alpha = 0.4f});
    }
    void cleanUpScene() override {
        if (fire_) campfire_->alpha = 0.8f;
    }

    // The pile in its layers, glowing from its cracks, in place of the flat picture.
    void layRocks() {
        flatPile_->alpha = 0;
        crackGlow_ = kit.image("images/kv_woods2_crackglow.jpg", rocksAt, {}, rocks_.get());
        for (int k = 1; k <= rockCount; ++k)
            rockLayers_[k - 1] = kit.image("images/kv_woods2_rocks" + std::to_string(k) + ".png", rocksAt,
                                           Size{550, 480}, rocks_.get());
        glow_ = kit.image("images/kv_woods2_glow.png", sceneCentre, Size{1136, 726}, glowGroup_.get());
    }

    void tapPile() {
        if (kit.is(rockPileCleared)) return kit.goTo("kv_woods5");
        if (kit.emptyHand()) return game.popText(68);
        if (!kit.holding(metalBar)) return kit.wrongItem();
        // The bar stays for the dam unless that is done already.
        if (kit.is(damBlocked)) game.updateInventory(kit.entry(metalBar), 0);
        game.hud.lowerInventory();
        kit.solveHint(hintClearRockPile);
        kit.set(rockPileCleared);
        kit.oneShot([this](Done done) { pry(done); });
    }

    // The bar levers at the pile in eleven moves; as it begins its last, the rocks fall.
    void pry(const Done& done) {
        struct Move {
            double from, to;
            float x, y, rotation;
        };
        static constexpr Move moves[] = {
            {0, 500, 400, 150, -50},     {500, 700, 480, 250, -40},   {700, 1000, 420, 100, -60},
            {1000, 1200, 500, 130, -60}, {1200, 1500, 520, -40, -20}, {1500, 1700, 580, 20, -20},
            {1700, 2000, 780, -80, 20},  {2000, 2200, 780, 20, 20},   {2200, 2500, 860, -60, 0},
            {2500, 2800, 860, 0, -20},   {2800, 3100, 860, -100, 0}};
        game.playSFX("kv_sfx_pryrockpile");
        kit.to(bar_, {{Prop::alpha, 1}}, {.time = 200});
        for (const auto& move : moves)
            kit.to(bar_, {{Prop::x, move.x}, {Prop::y, move.y}, {Prop::rotation, move.rotation}},
                   {.time = move.to - move.from, .delay = move.from});
        kit.to(bar_, {{Prop::alpha, 0}}, {.time = 300, .delay = 2800});
        kit.after(2800, [this, done] { fall(done); });
    }

    // The scene shakes while the rocks tumble off one after another behind the rock block at the right; the
    // last one down ends it, 2550 ms on.
    void fall(const Done& done) {
        auto& rumble = kit.shake(kit.scene.view, {.rangeX = 2, .rangeY = 2});
        kit.to(glow_, {{Prop::alpha, 0}}, {.time = 500});
        kit.to(crackGlow_, {{Prop::alpha, 0}}, {.time = 500});
        for (int k = 1; k <= rockCount; ++k) {
            const float endX = k <= 11 ? 1400 : k <= 14 ? 1450 : k <= 16 ? 1650 : 1550;
            const double delay = (k - 1) * 50.0;
            const auto& rock = rockLayers_[k - 1];
            kit.to(rock, {{Prop::x, endX}, {Prop::rotation, k == 1 ? 0.f : 60.f}},
                   {.time = 1500, .delay = delay});
            TweenOptions drop{.time = 1500, .delay = delay, .ease = Ease::outBounce};
            if (k == rockCount)
                drop.onComplete = [&rumble, done] {
                    rumble.stopAtRest();
                    done();
                };
            kit.to(rock, {{Prop::y, 460}}, drop);
        }
    }

    platform::Ptr<platform::Image> flatPile_, campfire_, bar_, crackGlow_, glow_;
    std::optional<ParticleEffect> fire_;
    platform::Ptr<platform::Group> rocks_, glowGroup_;
    std::array<platform::Ptr<platform::Image>, rockCount> rockLayers_;
};

CREEK_SCENE("kv_woods2", KvWoods2);

}  // namespace creek
