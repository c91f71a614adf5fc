// Geneva's porch, where she sits waiting for her lost tabby cat. The player gives her three things in turn,
// the cat, her lunchbox and her love letters; each gift plays a short scene and opens a conversation, and
// after the first two she holds out what she gives back (the gate key, a cookie). The can opener lies by the
// door.
#include "world/kit/scene_kit.h"

namespace creek {

class KvGenevasporch : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box genevaSpot{550, 600, {370, 340}};
    static constexpr Box openerSpot{200, 150, {775, 449}};
    static constexpr Pos genevaAt{346, 160};
    static constexpr Pos tableAt{762, 433};
    static constexpr Pos giftAt{440, 407};
    static constexpr Pos handsAt{374, 409};

    void build(SceneKit& kit) override {
        const bool catBack = kit.is(catGivenToGeneva), gateOpen = kit.is(forestGateUnlocked);
        kit.background("images/kv_genevasporch_bg.jpg");
        kit.image(catBack ? "images/kv_genevahappy_01.jpg" : "images/kv_genevasad_01.jpg", genevaAt);
        clipLayer_ = kit.group();
        kit.overlay("images/kv_genevasporch_canopener.jpg", openerSpot.centre, !kit.is(canOpenerTaken));
        table_ = tableArt(kit, catBack);
        auto blink = gateOpen ? kit.overlay("images/kv_genevasporch_catblink2.jpg", {691, 367}, false)
                              : kit.overlay("images/kv_genevasporch_catblink.jpg", {390, 385}, false);
        lunchbox1_ = kit.overlay("images/kv_genevasporch_lunchbox1.jpg", giftAt, false);
        lunchbox2_ = kit.overlay("images/kv_genevasporch_lunchbox2.jpg", giftAt,
                                 kit.is(lunchboxGiven) && !kit.is(safeBlownOpen));
        letters_ = kit.overlay("images/kv_genevasporch_loveletters.jpg", giftAt, kit.is(loveLettersGiven));
        kit.spot("Geneva", genevaSpot, [this] { return tapGeneva(); });
        kit.spot("the can opener", openerSpot, [this, &kit] {
            if (!kit.is(canOpenerTaken)) {
                kit.zoomInto("kv_closeup_canopener", openerSpot.centre);
            } else if (kit.is(swanChasedOff) && !kit.is(cookieTaken)) {
                game.popText(209);
            } else {
                return false;
            }
            return true;
        });
        kit.overlay("images/kv_genevasporch_keyhands.jpg", handsAt, catBack && !kit.is(gateKeyTaken));
        kit.overlay("images/kv_genevasporch_cookiehands.jpg", handsAt,
                    kit.is(lunchboxGiven) && !kit.is(cookieTaken));
        kit.backStrip("kv_outsidegenevas");

        if (catBack && !kit.is(swanChasedOff)) kit.idleLoop(blinking(blink));
        // Her frame clips are made only once the scene is in, which takes no input until then.
        kit.holdFor(1500, [this] { makeClips(); });
        game.saveMapLocation(7);
    }

    // What lies on the porch once the cat is back: the cat itself until the gate is open, then the table.
    platform::Ptr<platform::Image> tableArt(SceneKit& kit, bool shown) {
        if (!kit.is(forestGateUnlocked))
            return kit.overlay("images/kv_genevasporch_cat.jpg", {424, 439}, shown);
        if (kit.is(safeBlownOpen))
            return kit.overlay("images/kv_genevasporch_lunchboxontable.jpg", tableAt, shown);
        if (kit.is(swanChasedOff))
            return kit.overlay("images/kv_genevasporch_cookiesontable.jpg", tableAt, shown);
        return kit.overlay("images/kv_genevasporch_catontable.jpg", tableAt, shown);
    }

    platform::Ptr<Clip> genevaClip(const std::string& mood) {
        auto clip = kit.clip(numberedFiles("images/kv_geneva" + mood + "_", 1, 120, ".jpg", 2), {170, 200},
                             genevaAt, clipLayer_.get());
        clip->alpha = 0;
        return clip;
    }
    void play(const platform::Ptr<Clip>& clip) { clip->play({.time = 4000, .loop = 0}); }

    void makeClips() {
        const bool catBack = kit.is(catGivenToGeneva);
        if (!catBack) {
            sad_ = genevaClip("sad");
            play(sad_);
            kit.to(sad_, {{Prop::alpha, 1}}, {.time = 1000});
        }
        happy_ = genevaClip("happy");
        if (catBack) {
            play(happy_);
            kit.to(happy_, {{Prop::alpha, 1}}, {.time = 1000});
        }
        // Above everything: how she looks down at the lunchbox and the letters.
        lookDown_ = kit.overlay("images/kv_genevasporch_lookdown.jpg", genevaAt, false);
        lookDown2_ = kit.overlay("images/kv_genevasporch_lookdown2.jpg", {347, 208}, false);
    }

    // The stage of Geneva's chain decides; the hand close-ups open whatever is selected.
    bool tapGeneva() {
        if (!kit.is(catGivenToGeneva)) {
            gift(tabbyCat, hintGiveCatToGeneva, catGivenToGeneva, 156, [this](Done done) { catGift(done); });
        } else if (!kit.is(gateKeyTaken)) {
            kit.zoomInto("kv_closeup_genevashands1", genevaSpot.centre);
        } else if (!kit.is(lunchboxGiven)) {
            gift(lunchbox, hintGiveLunchboxToGeneva, lunchboxGiven, 172,
                 [this](Done done) { lunchboxGift(done); });
        } else if (!kit.is(cookieTaken)) {
            kit.zoomInto("kv_closeup_genevashands2", genevaSpot.centre);
        } else if (!kit.is(loveLettersGiven)) {
            gift(loveLetters, hintOpenHiddenRoom, loveLettersGiven, 190,
                 [this](Done done) { lettersGift(done); });
        } else {
            return false;  // she has gone
        }
        return true;
    }

    // A gift is used up, its hint solved and its slot saved before its scene plays under an input hold.
    void gift(int item, int hint, int slot, int emptyHandLine, std::function<void(Done)> scene) {
        kit.use({.emptyHand = [this, emptyHandLine] { game.popText(emptyHandLine); },
                 .accepts = {{.item = item, .hint = hint, .slot = slot, .then = [this, scene] {
                                  kit.oneShot(scene);
                              }}}});
    }

    // The end of a gift: on into its conversation, with the heads-up display out of the way.
    void openConversation(const Done& done, const std::string& conversation) {
        done();
        kit.scene.cleanUp();
        game.hud.changeHUDfromGameToMenu();
        game.director.changeScene(conversation, "fade");
    }

    void catGift(const Done& done) {
        game.playSFX("kv_sfx_give_cat");
        if (sad_) sad_->stop();  // she stops on the frame she was at
        play(happy_);
        kit.to(table_, {{Prop::alpha, 1}}, {.time = 400});
        kit.to(happy_, {{Prop::alpha, 1}},
               {.time = 400, .delay = 400, .onComplete = [this, done] {
                    kit.after(400, [this, done] { openConversation(done, "kv_closeup_geneva1"); });
                }});
    }

    // She looks down at what she is given, then takes a closer look: the gift's pictures come in with each
    // look (the letters need no second picture), and after `wait` on into the conversation.
    void lookDownAt(const Done& done, const std::string& sound, const platform::Ptr<platform::Image>& gift,
                    const platform::Ptr<platform::Image>& closer, double wait,
                    const std::string& conversation) {
        game.playSFX(sound);
        kit.to(lookDown_, {{Prop::alpha, 1}}, {.time = 400});
        kit.to(gift, {{Prop::alpha, 1}}, {.time = 400});
        if (closer) kit.to(closer, {{Prop::alpha, 1}}, {.time = 400, .delay = 1000});
        kit.to(lookDown2_, {{Prop::alpha, 1}},
               {.time = 400, .delay = 1000, .onComplete = [this, done, wait, conversation] {
                    kit.after(wait, [this, done, conversation] { openConversation(done, conversation); });
                }});
    }
    void lunchboxGift(const Done& done) {
        lookDownAt(done, "kv_sfx_give_lunchbox", lunchbox1_, lunchbox2_, 1000, "kv_closeup_geneva2");
    }
    void lettersGift(const Done& done) {
        lookDownAt(done, "kv_sfx_give_loveletters", letters_, nullptr, 500, "kv_closeup_geneva3");
    }

    platform::Ptr<platform::Group> clipLayer_;
    platform::Ptr<platform::Image> table_, lunchbox1_, lunchbox2_, letters_, lookDown_, lookDown2_;
    platform::Ptr<Clip> sad_, happy_;
};

CREEK_SCENE("kv_genevasporch", KvGenevasporch);

}  // namespace creek
