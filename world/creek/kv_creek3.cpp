// The creek below the hill with the red wagon: the hub of the boat-and-key chain. The sealed newspaper boat
// is set on the water under a key that hangs from a fishing line, the line is cut so that the key falls into
// the boat, and the wagon's rock, pried into the dam, raises the water until the boat is carried off to the
// culvert grate. Three cut-scenes play on entry: the wagon rolling down with its rock, the boat set down on
// the water from the key close-up, and the boat leaving downstream.
#include "world/creek/boat_bob.h"
#include "world/kit/running_water.h"
#include "world/kit/shake.h"
#include "world/kit/water_source.h"

namespace creek {

class KvCreek3 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box keySpot{320, 200, {570, 260}};
    static constexpr Box damSpot{280, 180, {630, 450}};
    static constexpr Box treeSpot{150, 150, {830, 140}};
    static constexpr Pos boatAt{534, 314};
    static constexpr Pos wagonFar{166, 78}, wagonDown{300, 180};
    // Where the art without a place of its own lies: the far wagon where the rolling wagon starts; the rock
    // by the dam where its flight ends and, pried in, at the middle of the dam; the key over the boat that
    // floats "under the key", and its line from there up to the fishing-line tree.
    static constexpr Pos farWagonAt = wagonFar;
    static constexpr Pos rockByDamAt{579, 422}, rockInDamAt = damSpot.centre;
    static constexpr Pos keyAt{boatAt.x, 250};
    static constexpr Pos lineAt{(keyAt.x + treeSpot.centre.x) / 2, (keyAt.y + treeSpot.centre.y) / 2};

    void build(SceneKit& kit) override {
        const bool wheel = kit.is(wagonWheelFitted), rockCame = kit.is(wagonRockByDam);
        const bool blocked = kit.is(damBlocked), cut = kit.is(fishingLineCut);
        const bool boatHere = kit.is(boatUnderKey) && !kit.is(boatAtCulvert);

        kit.background("images/kv_creek3_bg.jpg");
        auto waterMask = kit.maskedGroup("images/kv_creek3_watergroupmask.jpg");
        water_.emplace(kit,
                       WaterArt{.frames = numberedFiles("images/kv_creek3water_", 1, 12, ".jpg", 2),
                                .frameSize = {568, 360},
                                .xScale = 2.5f,
                                .yScale = 2,
                                .passTime = 1200},
                       waterMask.get());
        farWagon_ = kit.overlay("images/kv_creek3_littlewagon.jpg", farWagonAt, !wheel);
        buildWagon(kit, wheel, rockCame);
        splash_ = kit.overlay("images/kv_creek3_splash.png", {}, false);
        SceneKit::anchor(*splash_, 0.5f, 1, {560, 470});  // stands on its foot
        splash_->blendMode = platform::BlendMode::additive;
        splash_->xScale = splash_->yScale = 0.2f;
        rockByDam_ = kit.overlay("images/kv_creek3_finalrock1.png", rockByDamAt, rockCame && !blocked);
        kit.overlay("images/kv_creek3_finalrock2.png", rockInDamAt, rockCame && blocked);
        kit.overlay("images/kv_creek3_fishingline.png", lineAt, !cut);
        kit.overlay("images/kv_creek3_key.png", keyAt, !cut);
        buildBoat(kit, cut, boatHere);
        fill_.emplace(kit);

        kit.spot("to above the creek 1", Box{500, 250, {150, 100}}, [&kit] {
            kit.goTo("kv_abovecreek1");
            return false;
        });
        kit.spot("the fishing line in the tree", treeSpot, [&kit] {
            if (kit.is(fishingLineCut)) return false;
            kit.zoomInto("kv_closeup_fishinglinetree", treeSpot.centre);
            return true;
        });
        fill_->spot(MaskedImage{"images/kv_creek3_creektrigger.png",
                                "images/kv_creek3_creektriggermask.jpg",
                                {480, 400},
                                Size{1440, 380}},
                    {.sealedBoat = [this] { placeBoatFromSatchel(); }});
        kit.spot("to above the creek 1", Box{240, 315, {140, 383}}, [&kit] {
            kit.goTo("kv_abovecreek1");
            return false;
        });
        kit.spot("the key under the water", keySpot, [this, &kit] {
            if (kit.holding(sealedBoat)) {
                placeBoatFromSatchel();
                return false;  // the creek beneath sees the input held
            }
            if (kit.is(boatAtCulvert) || (kit.is(fishingLineCut) && kit.is(damBlocked))) return false;
            kit.zoomInto("kv_closeup_keywater", keySpot.centre);  // whatever else is selected
            return true;
        });
        kit.spot("the dam", damSpot, [this, &kit] {
            if (kit.holding(sealedBoat)) {
                placeBoatFromSatchel();
                return false;
            }
            if (kit.is(damBlocked)) return false;
            kit.zoomInto("kv_closeup_dam", damSpot.centre);
            return true;
        });
        kit.backStrip("kv_creek2");

        // Each step of the chain that another scene prepared plays here once, saved before it shows.
        kit.firstEntry(wheel, wagonRockByDam, 1800, [this](Done done) { rollWagon(done); });
        kit.firstEntry(kit.is(boatLaunchedAtKey), boatUnderKey, 1800, [this](Done done) { placeBoat(done); });
        kit.firstEntry(cut && blocked, boatAtCulvert, 1800, [this](Done done) { boatLeaves(done); });
        water_->startAfter(1500);
        kit.loopSound("kv_sfx_creek", 0.2);
        game.saveMapLocation(52);
    }

    // The wagon rolls down inside a frame of the hill that stays where it is (its mask), shaking as it comes.
    void buildWagon(SceneKit& kit, bool wheel, bool rockCame) {
        auto frame = kit.maskedGroup("images/kv_creek3_wagongroupmask.jpg");
        wagon_ = kit.group(frame.get());
        shaking_ = kit.group(wagon_.get());
        kit.image("images/kv_creek3_wagon.png", {0, 0}, {}, shaking_.get());
        rock_ = kit.image("images/kv_creek3_rock.png", {0, -20}, {}, shaking_.get());
        rock_->xScale = rock_->yScale = 0.5f;
        if (wheel && rockCame) {
            wagon_->x = wagonDown.x;
            wagon_->y = wagonDown.y;
            rock_->alpha = 0;
        } else {
            wagon_->x = wagonFar.x;
            wagon_->y = wagonFar.y;
            wagon_->xScale = wagon_->yScale = 0.15f;
            wagon_->alpha = wheel ? 0.5f : 0;
        }
    }

    // The boat bobs in its group; on its way downstream it goes over into a group of its own, beside, with
    // the mask of the water beyond the bend.
    void buildBoat(SceneKit& kit, bool cut, bool boatHere) {
        boatGroup_ = kit.group();
        bob_ = kit.group(boatGroup_.get());
        boat_ = kit.group(bob_.get());
        boat_->x = boatAt.x;
        boat_->y = boatAt.y;
        kit.image(cut ? "images/kv_creek3_boat_b.png" : "images/kv_creek3_boat_a.png", {0, 0}, {},
                  boat_.get());
        departure_ = kit.maskedGroup("images/kv_creek3_boatgroup3mask.jpg", sceneCentre, boatGroup_.get());
        boat_->alpha = boatHere ? 1 : 0;
        bobbing_.emplace(kit, boat_, bob_, BobRanges{{-2, 8}, {-2, 5}, {0, 5}}, false);
        if (boatHere) {
            maskBoatGroup();
            bobbing_->start();
        }
    }
    void maskBoatGroup() {
        game.engine.display.setMask(*boatGroup_, "images/kv_creek3_boatgroupmask.jpg");
        boatGroup_->mask->x = sceneCentre.x;
        boatGroup_->mask->y = sceneCentre.y;
    }

    // The sealed boat used on the water, the key or the dam: out of the satchel and onto the creek.
    void placeBoatFromSatchel() {
        game.updateInventory(kit.entry(sealedBoat), 0);
        kit.set(boatUnderKey);
        kit.oneShot([this](Done done) { placeBoat(done); });
    }

    void placeBoat(const Done& done) {
        game.playSFX("kv_sfx_place_boatincreek");
        boat_->alpha = 1;
        boat_->x = 320;
        boat_->y = 450;
        boat_->xScale = boat_->yScale = 1.5f;
        bobbing_->start();
        kit.to(boat_, {{Prop::xScale, 1}, {Prop::yScale, 1}, {Prop::y, boatAt.y}},
               {.time = 3000, .onComplete = [this, done] {
                    done();
                    maskBoatGroup();
                }});
        kit.to(boat_, {{Prop::x, 330}}, {.time = 1000, .ease = Ease::inElastic});
        kit.to(boat_, {{Prop::x, 520}}, {.time = 1000, .delay = 1000});
        kit.to(boat_, {{Prop::x, boatAt.x}}, {.time = 1000, .delay = 2000, .ease = Ease::outElastic});
    }

    // The wagon rolls down the hill towards the viewer, shaking more and more, and stops with a jolt that
    // throws its rock in an arc into the creek by the dam.
    void rollWagon(const Done& done) {
        farWagon_->alpha = 0;
        auto& rumble = kit.shake(shaking_, {.amplitude = 0.025f, .change = 0.025f, .rangeX = 1, .rangeY = 4});
        kit.to(wagon_, {{Prop::alpha, 1}}, {.time = 1000});
        kit.to(wagon_, {{Prop::xScale, 1}, {Prop::yScale, 1}, {Prop::x, wagonDown.x}, {Prop::y, wagonDown.y}},
               {.time = 1500, .ease = Ease::inQuad, .onComplete = [this, &rumble, done] {
                    rumble.stop();  // the wagon keeps its last offset
                    throwRock(done);
                }});
    }

    void throwRock(const Done& done) {
        view->insert(rock_);
        view->insert(splash_);
        rock_->x = 300;
        rock_->y = 168;
        rock_->xScale = rock_->yScale = 0.5f;
        kit.to(wagon_, {{Prop::x, 310}, {Prop::y, 170}, {Prop::rotation, 30}}, {.time = 100});
        kit.to(wagon_, {{Prop::x, wagonDown.x}, {Prop::y, wagonDown.y}, {Prop::rotation, 0}},
               {.time = 800, .delay = 100, .ease = Ease::outBounce});
        struct Leg {
            double start, time;
            Pos to;
        };
        static constexpr Leg arc[] = {{0, 50, {320, 125}},   {50, 50, {340, 98}},   {150, 50, {361, 79}},
                                      {200, 50, {380, 69}},  {250, 50, {400, 64}},  {300, 50, {420, 61}},
                                      {350, 50, {441, 62}},  {400, 50, {467, 72}},  {450, 50, {493, 96}},
                                      {500, 50, {529, 155}}, {550, 75, {553, 237}}, {625, 100, {570, 333}},
                                      {725, 100, {579, 422}}};
        for (const auto& leg : arc)
            kit.to(rock_, {{Prop::x, leg.to.x}, {Prop::y, leg.to.y}}, {.time = leg.time, .delay = leg.start});
        kit.to(rock_, {{Prop::rotation, 730}, {Prop::xScale, 1}, {Prop::yScale, 1}}, {.time = 825});
        kit.to(rockByDam_, {{Prop::alpha, 1}}, {.time = 50, .delay = 800});
        kit.to(rock_, {{Prop::alpha, 0}}, {.time = 50, .delay = 800});
        kit.to(splash_, {{Prop::alpha, 1}}, {.time = 50, .delay = 800});
        kit.to(splash_, {{Prop::xScale, 1}, {Prop::yScale, 1}, {Prop::y, 490}}, {.time = 400, .delay = 800});
        kit.to(splash_, {{Prop::alpha, 0}}, {.time = 300, .delay = 900, .onComplete = [this, done] {
                                                 done();
                                                 kit.goTo("kv_abovecreek1");
                                             }});
    }

    // Carried by the risen water, the boat drifts off to the right, downstream to the culvert grate.
    void boatLeaves(const Done& done) {
        departure_->insert(boat_, true);  // it keeps rocking, no longer bobbing
        kit.to(boat_, {{Prop::x, 600}, {Prop::y, 350}}, {.time = 400});
        kit.to(boat_, {{Prop::x, 1300}}, {.time = 3000, .delay = 400, .onComplete = [this, done] {
                                              done();
                                              kit.goTo("kv_closeup_culvertgrate");
                                          }});
    }

    std::optional<RunningWater> water_;
    std::optional<WaterSource> fill_;
    std::optional<BoatBob> bobbing_;
    platform::Ptr<platform::Image> farWagon_, rock_, splash_, rockByDam_;
    platform::Ptr<platform::Group> wagon_, shaking_, boatGroup_, bob_, boat_, departure_;
};

CREEK_SCENE("kv_creek3", KvCreek3);

}  // namespace creek
