// The dreamcatcher on the wind chime outside the ranger station, close up. Five strands hold an artifact in
// the middle of its web; the jewelry pliers snip them one after another and the artifact comes free.
#include "world/station/station.h"

namespace creek {

// The artifactCutOut slot decides which whole picture of the web stands when the scene is built.
// The separate strands and the loose artifact stay hidden until cutOut() swaps them in for the
// intact picture, so that each strand can part on its own.
class KvCloseupDreamcatcher : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // The five strands, numbered 3 to 7 after their images: where each lies intact and cut, and where the
    // pliers go to snip it.
    struct Strand {
        // Measured from the middle of the web, since the strands and the pliers are children of
        // its group and sway with it.
        Pos intact, cut, pliersTo;
        float pliersTurn;
    };
    // Row n belongs to the images numbered n + 3: row 0 uses dc3a.png intact and dc3b.png cut.
    static constexpr Strand strands[] = {
        {{-53, -59}, {-49, -65}, {-110, -180}, 40},  {{-49, 23}, {-54, 11}, {-175, 55}, -40},
        {{31, 65}, {17, 61}, {-40, 180}, -80},       {{77, -58}, {65, -68}, {200, -60}, -200},
        {{39, -108}, {41, -109}, {170, -155}, -220},
    };
    // Milliseconds from one strand to the next. A visit needs 1000 to travel and 400 for the jaw
    // to turn and return, which leaves 100 to spare; a shorter interval than 1400 would move the
    // pliers off during a snip.
    static constexpr double visitEvery = 1500;

    void build(SceneKit& kit) override {
        const bool cut = kit.is(artifactCutOut);
        kit.background("images/kv_closeup_dreamcatcher_bg.jpg");
        auto web = kit.group();
        web->x = 480;
        web->y = 320;
        auto* in = web.get();
        intact_ = kit.overlay("images/kv_closeup_dreamcatcher_dc.png", {}, !cut, Size{1136, 726}, in);
        without_ = kit.overlay("images/kv_closeup_dreamcatcher_dc1.png", {}, cut, Size{1136, 726}, in);
        // At intensity 1 the bulge changes nothing; a dip below it makes the web quiver.
        for (auto* web : {intact_.get(), without_.get()})
            web->filter = {.kind = platform::FilterKind::bulge, .intensity = 1};
        artifact_ = kit.overlay("images/kv_closeup_dreamcatcher_dc2.png", {33, -3}, false, {}, in);
        for (int n = 0; n < 5; ++n) {
            const std::string name = "images/kv_closeup_dreamcatcher_dc" + std::to_string(n + 3);
            intactStrands_.push_back(kit.overlay(name + "a.png", strands[n].intact, false, {}, in));
        }
        // A second loop, so that all the cut strands are created after all the intact ones; the
        // pliers follow and lie above both.
        for (int n = 0; n < 5; ++n) {
            const std::string name = "images/kv_closeup_dreamcatcher_dc" + std::to_string(n + 3);
            cutStrands_.push_back(kit.overlay(name + "b.png", strands[n].cut, false, {}, in));
        }
        pliers_ = kit.group(in);
        pliers_->x = 0;
        pliers_->y = 120;
        pliers_->rotation = -60;
        pliers_->alpha = 0;
        kit.image("images/kv_closeup_dreamcatcher_pliers1.png", {}, {}, pliers_.get());
        jaw_ = kit.image("images/kv_closeup_dreamcatcher_pliers2.png", {}, {}, pliers_.get());
        // The jaw turns about its anchor, so the anchor is put at the pivot instead of the middle
        // of the picture.
        SceneKit::anchor(*jaw_, 0.745f, 0.128f, {64, 42});

        kit.spot(FullScreen{}, [this, &kit] {
            if (kit.is(artifactCutOut)) return false;
            // The delay of 8000 equals the time at which cutOut() starts to fade the artifact;
            // change the two together.
            kit.use({.emptyHand = [this] { quiver(); },
                     .accepts = {{.item = jewelryPliers,
                                  .becomes = artifact,
                                  .delay = 8000,
                                  .hint = hintCutOutArtifact,
                                  .slot = artifactCutOut,
                                  .then = [this] {
                                      game.hud.lowerInventory();
                                      // This lambda captures only this, so the scene's kit member
                                      // must be named through it; a plain kit would mean the outer
                                      // lambda's capture.
                                      this->kit.oneShot([this](Done done) { cutOut(done); });
                                  }}}});
            return true;
        });
        sideToSide(kit, web);
    }

    void quiver() {
        // A tap during an earlier quiver starts again from the resting value.
        intact_->filter.intensity = 1;
        kit.to(intact_, {{Prop::filterIntensity, 0.98f}}, {.time = 200});
        kit.to(intact_, {{Prop::filterIntensity, 1}}, {.time = 2000, .delay = 200, .ease = Ease::outElastic});
        game.popText(69);
    }

    // Schedules the whole sequence at once, with delays counted from the call, so a change to one
    // time does not shift the others. The last strand is visited at 6000 and snipped at 7000, the
    // pliers fade from 7200, and the artifact and cut strands fade from 8000.
    void cutOut(const Done& done) {
        game.playSFX("kv_sfx_clipdreamcatcher");
        // The same picture in parts: the web without the artifact, the artifact and its strands.
        intact_->alpha = 0;
        without_->alpha = 1;
        artifact_->alpha = 1;
        for (auto& strand : intactStrands_) strand->alpha = 1;
        // Starting a little small gives the elastic tween room to make the cut ends spring out to
        // full size.
        for (auto& strand : cutStrands_) strand->xScale = strand->yScale = 0.9f;
        kit.to(pliers_, {{Prop::alpha, 1}}, {.time = 400});
        for (int n = 0; n < 5; ++n) {
            // For n = 2 the pliers set off at 3000 and arrive at 4000, when the jaw turns and the
            // strand changes from intact to cut.
            const double visit = n * visitEvery, snip = visit + 1000;
            kit.to(pliers_,
                   {{Prop::x, strands[n].pliersTo.x},
                    {Prop::y, strands[n].pliersTo.y},
                    {Prop::rotation, strands[n].pliersTurn}},
                   {.time = 1000, .delay = visit, .ease = Ease::inOutQuad});
            kit.to(jaw_, {{Prop::rotation, 27}}, {.time = 200, .delay = snip});
            kit.to(jaw_, {{Prop::rotation, 0}}, {.time = 200, .delay = snip + 200});
            kit.to(intactStrands_[n], {{Prop::alpha, 0}}, {.time = 100, .delay = snip});
            kit.to(cutStrands_[n], {{Prop::alpha, 1}}, {.time = 100, .delay = snip});
            kit.to(cutStrands_[n], {{Prop::xScale, 1}, {Prop::yScale, 1}},
                   {.time = 1500, .delay = snip, .ease = Ease::outElastic});
        }
        kit.to(pliers_, {{Prop::alpha, 0}}, {.time = 400, .delay = 7200});
        kit.to(artifact_, {{Prop::alpha, 0}}, {.time = 400, .delay = 8000});
        for (auto& strand : cutStrands_) kit.to(strand, {{Prop::alpha, 0}}, {.time = 400, .delay = 8000});
        // The web dips as the artifact starts to fade, then springs back to 1, where the bulge has
        // no effect.
        kit.to(without_, {{Prop::filterIntensity, 0.98f}},
               {.time = 200, .delay = 8000, .onComplete = [this, done] {
                    // Runs at 8200, while the fades last until 8400 and the web's rebound takes
                    // another 2000; neither is waited for.
                    done();
                    game.playSFX("sfx_takeitem");
                    game.popText(70);
                    kit.to(without_, {{Prop::filterIntensity, 1}}, {.time = 2000, .ease = Ease::outElastic});
                }});
    }

    platform::Ptr<platform::Image> intact_, without_, artifact_, jaw_;
    // Filled in the order of strands[], so one index serves all three.
    std::vector<platform::Ptr<platform::Image>> intactStrands_, cutStrands_;
    platform::Ptr<platform::Group> pliers_;
};

CREEK_SCENE("kv_closeup_dreamcatcher", KvCloseupDreamcatcher);

}  // namespace creek
