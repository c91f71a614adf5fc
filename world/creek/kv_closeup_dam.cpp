// The dam in the creek. Once the wagon's rock lies beside it, the long metal bar pries the rock into the dam
// and the water rises; the close-up then goes on to the key over the water, where the boat is dislodged, or
// back to the creek. The whole close-up is a water source until the dam is blocked.
#include "world/kit/running_water.h"
#include "world/kit/water_source.h"

namespace creek {

class KvCloseupDam : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        const bool rockCame = kit.is(wagonRockByDam), blocked = kit.is(damBlocked);
        water_.emplace(kit, WaterArt{.frames = numberedFiles("images/kv_damwater_", 1, 16, ".jpg", 2),
                                     .frameSize = {512, 362},
                                     .xScale = 2.72f,
                                     .yScale = 2.1f,
                                     .passTime = 1000});
        // The dam's face; its outer mask moves up as the water rises.
        overlay_ = kit.maskedGroup("images/kv_closeup_dam_overlaymask2.jpg");
        auto face = kit.image("images/kv_closeup_dam_overlay.jpg", sceneCentre, sceneArtSize, overlay_.get());
        game.engine.display.setMask(*face, "images/kv_closeup_dam_overlaymask.jpg");

        auto rockGroup = kit.maskedGroup("images/kv_closeup_dam_rockgroupmask.jpg");
        rock_ = kit.overlay("images/kv_closeup_dam_rock.png", blocked ? Pos{720, 360} : Pos{200, 360},
                            rockCame, Size{494, 424}, rockGroup.get());
        if (blocked) rock_->rotation = -20;
        bar_ =
            kit.overlay("images/kv_closeup_dam_prybar.png", {20, 260}, false, Size{832, 70}, rockGroup.get());
        bar_->rotation = 20;

        fill_.emplace(kit);
        fill_->spot(FullScreen{},
                    {.answers = [&kit] { return !kit.is(damBlocked); },
                     .emptyHand = [this, &kit] { game.popText(kit.is(wagonRockByDam) ? 101 : 100); },
                     .sealedBoat = [&kit] { kit.wrongItem(); },
                     .items = {{.item = metalBar, .answer = [this] { useBar(); }}}});
        water_->startAfter(1200);
        kit.loopSound("kv_sfx_creek", 0.4);
    }

    // The bar has two uses, here and at the rock pile of the woods; it is used up by the second of them.
    void useBar() {
        if (!kit.is(wagonRockByDam)) return kit.wrongItem();  // nothing to pry yet
        if (kit.is(rockPileCleared)) game.updateInventory(kit.entry(metalBar), 0);
        game.hud.lowerInventory();
        kit.solveHint(hintRaiseWaterLevel);
        kit.set(damBlocked);
        kit.oneShot([this](Done done) { pry(done); });
    }

    void pry(const Done& done) {
        game.playSFX("kv_sfx_pryrock");
        kit.to(bar_, {{Prop::alpha, 1}}, {.time = 200});
        kit.to(bar_, {{Prop::x, -350}, {Prop::y, 120}, {Prop::rotation, 40}},
               {.time = 600, .ease = Ease::inOutQuad, .onComplete = [this, done] { lever(done); }});
    }
    // The bar is worked under the rock, which rocks on it.
    void lever(const Done& done) {
        rock_->toFront();
        kit.to(bar_, {{Prop::x, -40}, {Prop::y, 220}}, {.time = 1000, .ease = Ease::inOutQuad});
        kit.to(bar_, {{Prop::rotation, 30}}, {.time = 100, .delay = 500});
        kit.to(bar_, {{Prop::rotation, 40}}, {.time = 100, .delay = 600});
        kit.to(bar_, {{Prop::rotation, 45}}, {.time = 100, .delay = 700});
        kit.to(rock_, {{Prop::rotation, 1}}, {.time = 100, .delay = 500});
        kit.to(rock_, {{Prop::rotation, -1}}, {.time = 100, .delay = 600});
        kit.to(rock_, {{Prop::rotation, 5}},
               {.time = 300, .delay = 700, .onComplete = [this, done] { fling(done); }});
    }
    // The rock is flung over into the gap of the dam and settles there.
    void fling(const Done& done) {
        kit.to(bar_, {{Prop::x, -20}, {Prop::y, 360}, {Prop::rotation, 0}},
               {.time = 300, .delay = 200, .ease = Ease::inOutQuad});
        kit.to(bar_, {{Prop::alpha, 0}}, {.time = 200, .delay = 700});
        kit.to(rock_, {{Prop::x, 720}, {Prop::rotation, -20}},
               {.time = 400, .delay = 200, .ease = Ease::inQuad});
        kit.to(rock_, {{Prop::y, 80}}, {.time = 300, .delay = 200});
        kit.to(rock_, {{Prop::y, 340}}, {.time = 150, .delay = 500});
        kit.to(
            rock_, {{Prop::y, 360}},
            {.time = 500, .delay = 650, .ease = Ease::outBounce, .onComplete = [this, done] { rise(done); }});
    }
    void rise(const Done& done) {
        if (auto clip = water_->clip())
            kit.to(clip, {{Prop::yScale, 2.21f}}, {.time = 1000, .ease = Ease::inOutQuad});
        kit.to(overlay_, {{Prop::maskY, 280}},
               {.time = 1000, .ease = Ease::inOutQuad, .onComplete = [this, done] {
                    done();
                    const bool keyWaits = kit.is(boatUnderKey) && kit.is(fishingLineCut);
                    kit.goTo(keyWaits ? "kv_closeup_keywater" : "kv_creek3");
                }});
    }

    std::optional<RunningWater> water_;
    std::optional<WaterSource> fill_;
    platform::Ptr<platform::Group> overlay_;
    platform::Ptr<platform::Image> rock_, bar_;
};

CREEK_SCENE("kv_closeup_dam", KvCloseupDam);

}  // namespace creek
