// The hummingbird feeder in front of the ranger station, close up. Sugar water poured from the vase brings a
// hummingbird that roams around the feeder; the loaded camera takes a burst of six photographs of it and
// turns back into the camera that opens, so that the exposed film can be taken out.
#include "world/station/station.h"

namespace creek {

class KvCloseupBirdfeeder : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos birdComesFrom{1400, 500};  // in the bird's layer, off the right edge

    void build(SceneKit& kit) override {
        const bool filled = kit.is(feederFilled);
        kit.background("images/kv_closeup_birdfeeder_bg.jpg");
        feeder_ = kit.group();
        feeder_->x = 480;
        feeder_->y = 240;
        auto* in = feeder_.get();
        kit.image("images/kv_closeup_birdfeeder_feeder.png", {}, Size{384, 704}, in);
        stream_ = kit.overlay("images/kv_closeup_birdfeeder_stream.png", {50, -7}, false, Size{46, 420}, in);
        water_ = kit.image("images/kv_closeup_birdfeeder_water.png", {}, {}, in);
        SceneKit::anchor(*water_, 0.5f, 1, {0, 200});
        water_->filter = {.kind = platform::FilterKind::linearWipe,
                          .directionX = 0,
                          .directionY = -1,
                          .smoothness = 0.1f,
                          .progress = filled ? 1.f : 0.f};
        water_->yScale = filled ? 1 : 0.1f;
        vase_ = kit.overlay("images/kv_closeup_birdfeeder_vase.png", {30, 100}, false, Size{330, 280}, in);
        vase_->rotation = 40;
        layer_ = kit.group(in);
        layer_->x = -480;
        layer_->y = -320;
        bird_ =
            hummingbird(kit, {"images/kv_imagesheet_bird.png", {290, 192}, 150}, birdComesFrom, layer_.get());
        flash_ = kit.rect({1440, 726, sceneCentre}, {1, 1, 1}, 0);
        camera_ = kit.overlay("images/kv_closeup_birdfeeder_camera.png", {200, 800}, false, Size{304, 268});
        kit.spot(FullScreen{}, [this] { return tapped(); });

        // The sugar water's surface stays level while the feeder tilts: the upper corner on the side that
        // dips comes up 6.
        sideToSide(kit, feeder_, [this](IdleLoop& loop, int s, const TweenOptions& timing) {
            loop.to(feeder_, {{Prop::rotation, static_cast<float>(-s)}}, timing);
            loop.to(water_, {{Prop::y1, s > 0 ? -6.f : 0.f}, {Prop::y4, s > 0 ? 0.f : -6.f}}, timing);
        });
        // The kit stops the sway, the bobbing, the roaming and the humming; the bird's wings stop too.
        kit.onCleanUp([this] { bird_->pause(); });
        if (filled) {
            bird_->x = 700;
            birdArrives();
        }
    }

    bool tapped() {
        if (!kit.is(feederFilled)) {
            // The empty feeder wants sugar water: it has a line of its own for any other item.
            if (kit.emptyHand())
                game.popText(71);
            else if (kit.holding(vaseOfSugarWater))
                kit.accept({.item = vaseOfSugarWater,
                            .hint = hintFillBirdFeeder,
                            .slot = feederFilled,
                            .then = [this] { kit.oneShot([this](Done done) { pour(done); }); }});
            else
                game.popText(72);
            return true;
        }
        if (kit.is(hummingbirdPhotographed)) return false;
        kit.use(
            {.emptyHand = [this] { game.popText(73); },
             .accepts = {
                 {.item = loadedCamera, .becomes = camera, .slot = hummingbirdPhotographed, .then = [this] {
                      game.hud.lowerInventory();
                      kit.oneShot([this](Done done) { photograph(done); });
                  }}}});
        return true;
    }

    // The bird, its bobbing, its roaming and its humming, for as long as the scene is shown.
    void birdArrives() {
        kit.loopSound("kv_sfx_hummingbird");
        bird_->play();
        kit.idleLoop([this](IdleLoop& loop) {
            loop.to(layer_, {{Prop::y, -330}}, {.time = 1000, .ease = Ease::inQuad});
            loop.to(
                layer_, {{Prop::y, -310}},
                {.time = 1000, .delay = 1000, .ease = Ease::outQuad, .onComplete = [&loop] { loop.next(); }});
        });
        roaming_ = &roam(kit, bird_,
                         {.points = {{285, 650},
                                     {700, 650},
                                     {720, 360},
                                     {800, 320},
                                     {730, 380},
                                     {740, 420},
                                     {180, 350},
                                     {250, 310},
                                     {230, 370},
                                     {240, 440}},
                          .facesRightBelowX = 480,
                          .onNewPoint = [this] { game.playSFX("kv_sfx_hummingbird2"); }});
    }

    void pour(const Done& done) {
        game.playSFX("kv_sfx_fillfeeder");
        kit.to(vase_, {{Prop::alpha, 1}}, {.time = 200});
        kit.to(vase_, {{Prop::rotation, 0}, {Prop::x, 218}, {Prop::y, -120}},
               {.time = 1000, .ease = Ease::inOutQuad});
        kit.to(stream_, {{Prop::alpha, 1}}, {.time = 200, .delay = 1000});
        kit.to(water_, {{Prop::yScale, 0.8f}}, {.time = 800, .delay = 1200});
        kit.to(water_, {{Prop::yScale, 1}}, {.time = 1000, .delay = 2000, .ease = Ease::outElastic});
        kit.to(stream_, {{Prop::alpha, 0}}, {.time = 200, .delay = 2000});
        kit.to(vase_, {{Prop::alpha, 0}}, {.time = 200, .delay = 2000});
        kit.to(water_, {{Prop::filterProgress, 1}}, {.time = 1000, .delay = 1200, .onComplete = [this, done] {
                                                         done();
                                                         birdArrives();
                                                     }});
    }

    // A burst of six shots, one each time the camera has come to its next pose.
    struct Shot {
        PropTargets cameraPose;
        Pos birdTo;
        std::optional<float> birdFacing;
    };
    void photograph(const Done& done) {
        roaming_->stop();
        kit.to(bird_, {{Prop::xScale, -1}, {Prop::x, 740}, {Prop::y, 380}},
               {.time = 300, .ease = Ease::inOutQuad});
        kit.to(camera_, {{Prop::alpha, 1}}, {.time = 300});
        kit.to(camera_, {{Prop::y, 200}, {Prop::rotation, 10}},
               {.time = 500, .ease = Ease::inOutQuad, .onComplete = [this, done] { shoot(1, done); }});
    }
    void shoot(int shot, const Done& done) {
        static const Shot shots[] = {
            {{{Prop::y, 320}, {Prop::rotation, 0}}, Pos{720, 280}, {}},
            {{{Prop::y, 520}, {Prop::rotation, -20}}, Pos{700, 430}, {}},
            {{{Prop::x, 820}, {Prop::xScale, -1}, {Prop::rotation, 20}}, Pos{220, 280}, 1.f},
            {{{Prop::y, 320}, {Prop::rotation, 0}}, Pos{260, 360}, {}},
            {{{Prop::y, 200}, {Prop::rotation, -10}}, Pos{280, 420}, {}},
        };
        game.playSFX("kv_sfx_takephoto");
        flash_->alpha = 1;
        kit.to(flash_, {{Prop::alpha, 0}}, {.time = 400, .delay = 50});
        if (shot == 6) {
            kit.to(camera_, {{Prop::alpha, 0}}, {.time = 400, .onComplete = [this, done] {
                                                     roaming_->start();
                                                     done();
                                                 }});
            return;
        }
        const Shot& next = shots[shot - 1];
        PropTargets flight{{Prop::x, next.birdTo.x}, {Prop::y, next.birdTo.y}};
        if (next.birdFacing) flight.emplace_back(Prop::xScale, *next.birdFacing);
        kit.to(bird_, flight, {.time = 300, .ease = Ease::inOutQuad});
        kit.to(camera_, next.cameraPose,
               {.time = 500, .ease = Ease::inOutQuad, .onComplete = [this, shot, done] {
                    shoot(shot + 1, done);
                }});
    }

    platform::Ptr<platform::Group> feeder_, layer_;
    platform::Ptr<platform::Image> stream_, water_, vase_, camera_;
    platform::Ptr<platform::Rect> flash_;
    platform::Ptr<platform::Sprite> bird_;
    IdleLoop* roaming_ = nullptr;
};

CREEK_SCENE("kv_closeup_birdfeeder", KvCloseupBirdfeeder);

}  // namespace creek
