// The geocache's hiding place, close: 35 fallen leaves lie over the buried canister, whose lights blink
// beneath them. Leaves can be dragged aside one by one; the first touch that reaches the canister sweeps the
// rest away, and the next one digs it up, in exchange for the tracker that found it.
#include "world/far/geocache_lights.h"
#include "world/kit/drag.h"

namespace creek {

class KvCloseupGeocache : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr std::array<Pos, 35> leafCentres = {{
        {400, 261}, {440, 353}, {401, 150}, {350, 186}, {300, 291}, {321, 283}, {200, 150},
        {600, 371}, {580, 350}, {500, 200}, {492, 330}, {505, 475}, {500, 330}, {500, 400},
        {550, 500}, {600, 600}, {700, 600}, {350, 500}, {360, 700}, {400, 400}, {200, 400},
        {150, 300}, {800, 590}, {760, 550}, {575, 600}, {400, 610}, {250, 550}, {200, 600},
        {550, 380}, {600, 400}, {450, 150}, {100, 100}, {50, 320},  {450, 400}, {150, 500},
    }};
    // The leaf's 400 x 256 box stays within x -280 to 1236 and y -100 to 826.
    static constexpr std::pair<float, float> leafX{-80, 1036}, leafY{28, 698};

    struct Leaf {
        platform::Ptr<platform::Image> image;
        float restTurn;
    };

    void build(SceneKit& kit) override {
        const bool dugUp = kit.is(geocacheDugUp);
        kit.background("images/kv_closeup_geocache_bg.jpg");
        lights_ = geocacheLights(kit, "images/kv_closeup_geocache_led",
                                 {Pos{380, 230}, Pos{450, 280}, Pos{520, 330}, Pos{590, 380}});
        taken_ = kit.overlay("images/kv_closeup_geocache_canister.jpg", {482, 307}, dugUp, Size{440, 440});
        kit.spot("the geocache", Skewed{{400, 380, {510, 304}}, {.x1 = -80, .x2 = 140, .x3 = 80, .x4 = -240}},
                 [this] { canister(); });
        leafLayer_ = kit.group();
        if (!kit.is(geocacheLeavesCleared)) scatterLeaves();
        auto light = kit.image("images/kv_closeup_geocache_light.png", sceneCentre, sceneArtSize);
        light->blendMode = platform::BlendMode::additive;

        if (!dugUp) chase_ = &chaseLights(kit, lights_, [] { return 1.f; });
    }

    void scatterLeaves() {
        for (const Pos& centre : leafCentres) {
            auto leaf =
                kit.image("images/kv_closeup_geocache_leaf1.jpg", centre, Size{400, 256}, leafLayer_.get());
            game.engine.display.setMask(*leaf, "images/kv_closeup_geocache_leaf1mask.jpg");
            leaf->rotation = float(kit.random(0, 360));
            leaf->tint = {kit.random(90, 100) / 100.f, kit.random(90, 100) / 100.f,
                          kit.random(90, 100) / 100.f, 1};
            leaf->name = "a leaf (drag it aside)";
            makeDraggable(kit, leaf, {.clampX = leafX, .clampY = leafY});
            leaves_.push_back({leaf, leaf->rotation});
        }
    }

    void canister() {
        if (!kit.is(geocacheLeavesCleared)) return sweep();
        if (kit.is(geocacheDugUp)) return;
        kit.solveHint(hintFindGeocache);
        kit.set(geocacheDugUp);
        game.updateInventory(kit.entry(geocacheTracker), 0);
        game.updateInventory(geocacheCanister);
        if (chase_) chase_->stop();
        taken_->alpha = 1;
        game.playSFX("sfx_takeitem");
        game.popText(32);
    }

    // Every leaf is brushed off to the left edge; they can still be dragged about afterwards.
    void sweep() {
        kit.set(geocacheLeavesCleared);
        kit.holdFor(2000);
        for (const auto& leaf : leaves_) {
            const float x = float(kit.random(-50, 130)), y = float(kit.random(100, 826));
            const float turn = leaf.restTurn + float(kit.random(-100, 100));
            kit.to(leaf.image, {{Prop::x, x}, {Prop::y, y}, {Prop::rotation, turn}},
                   {.time = 1200, .ease = Ease::outQuad});
        }
    }

    GeocacheLights lights_;
    IdleLoop* chase_ = nullptr;
    platform::Ptr<platform::Image> taken_;
    platform::Ptr<platform::Group> leafLayer_;
    std::vector<Leaf> leaves_;
};

CREEK_SCENE("kv_closeup_geocache", KvCloseupGeocache);

}  // namespace creek
