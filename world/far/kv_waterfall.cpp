// The waterfall. A walkway leads behind the falling water once the bridge is up; the bridge controls stand at
// the left edge, and the first visit after the crank is turned sees the bridge built piece by piece while the
// ground shakes. The pool at the foot of the fall fills vessels.
#include <array>

#include "world/kit/shake.h"
#include "world/kit/water_source.h"

namespace creek {

namespace {

// The bridge's pieces in drawing order, bottom first.
enum Piece { shadow1, shadow2, p4b, p5b, p6, p10, p11, p12, p9, p8, p7, p4, p5, p2, p3, p1, pieceCount };
// A row of the bridge table: suffix completes the picture's file name, rest is where the anchor
// point stands once the bridge is built, and the anchor is the centre unless the row says
// otherwise.
struct PieceArt {
    const char* suffix;
    Pos rest;
    float anchorX = 0.5f, anchorY = 0.5f;
};
// Indexed by Piece, so the rows must keep the enum's order. A row left out would still compile and
// leave a null suffix at the end, from which no std::string can be built.
constexpr std::array<PieceArt, pieceCount> pieces{{
    {"shadow1", {330, 600}},
    {"shadow2", {500, 560}},
    {"4b", {299, 442}},
    {"5b", {407, 440}},
    {"6", {373, 553}},
    {"10", {366, 481}},
    {"11", {339, 535}},
    {"12", {314, 595}},
    {"9", {446, 397}, 0.5f, 1},
    {"8", {541, 386}, 1, 0.5f},
    {"7", {453, 349}},
    {"4", {299, 442}},
    {"5", {407, 440}},
    {"2", {195, 564}},
    {"3", {413, 589}},
    {"1", {330, 533}},
}};

}  // namespace

// Two saved slots drive the bridge: bridgeRaised opens the walkway and retires the controls,
// bridgeRaisePlayed records that the rise has been shown. build puts the pieces at rest either
// way, and the rise moves them off and back to the same table positions, so both routes end in one
// picture.
class KvWaterfall : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box walkwaySpot{250, 300, {460, 270}};
    static constexpr Box controlsSpot{120, 340, {184, 400}};
    static constexpr Pos upperFallAt{720, 293};
    static constexpr Pos poolAt{480, 528};

    void build(SceneKit& kit) override {
        kit.background("images/kv_waterfall_bg.jpg");
        upperFall_ = kit.maskedGroup("images/kv_waterfall_water1mask.jpg");
        kit.image("images/kv_waterfallwater1_01.jpg", upperFallAt, {}, upperFall_.get());
        pool_ = kit.maskedGroup("images/kv_waterfall_water2mask.jpg");
        auto still = kit.image("images/kv_waterfallwater2_01.jpg", poolAt, {}, pool_.get());
        still->xScale = 2.75f;
        still->yScale = 1.8f;
        kit.image("images/kv_waterfall_controls.png", {184, 410});
        if (kit.is(gearHandleFitted)) {
            // Turned by the crank, the gear shows its other face.
            const bool turned = kit.is(bridgeRaised);
            auto gear = kit.image("images/kv_waterfall_gear.png", turned ? Pos{202, 317} : Pos{163, 317});
            if (turned) {
                gear->xScale = -1;
                gear->rotation = -4;
            }
        }
        auto bridge = kit.maskedGroup("images/kv_waterfall_bridgegroupmask.jpg");
        for (std::size_t i = 0; i < pieceCount; ++i) {
            const auto& art = pieces[i];
            // Visibility follows bridgeRaisePlayed, not bridgeRaised, so on the visit that plays
            // the rise the pieces start hidden and show() reveals them step by step.
            parts_[i] =
                kit.overlay("images/kv_waterfallbridge_" + std::string(art.suffix) + ".png", {},
                            kit.is(bridgeRaisePlayed),
                            i == shadow2 ? std::optional<Size>{{508, 300}} : std::nullopt, bridge.get());
            SceneKit::anchor(*parts_[i], art.anchorX, art.anchorY, art.rest);
        }
        water_.emplace(kit);

        kit.spot(
            "the walkway", walkwaySpot, [this] { walkway(); }, Phases::all);
        water_->spot(MaskedImage{"images/kv_waterfall_creektrigger.png",
                                 "images/kv_waterfall_creektriggermask.jpg",
                                 {480, 510},
                                 Size{1440, 176}});
        kit.spot(
            "the bridge controls", controlsSpot,
            [this] {
                // The parameter kit hides the member and is not captured here, so the member has
                // to be reached through this.
                if (this->kit.is(bridgeRaised)) return false;
                this->kit.zoomInto("kv_closeup_bridgecontrols", controlsSpot.centre);
                return true;
            },
            Phases::all);
        kit.backStrip("kv_waterline");

        // The Done handed over here passes through all five steps and is called once, when piece
        // 12 lands; a step that dropped it would leave the entry unfinished.
        kit.firstEntry(kit.is(bridgeRaised), bridgeRaisePlayed, 2000,
                       [this](Done done) { raiseBridge(done); });
        kit.holdFor(1500, [this] { startWater(); });
        kit.loopSound("kv_sfx_waterfall", 0.2);
        game.saveMapLocation(60);
    }

    void walkway() {
        if (kit.is(bridgeRaised))
            kit.leave("kv_behindwaterfall", {.sound = "kv_sfx_metalwalkway"});
        else
            game.popText(78);
    }

    void startWater() {
        // The clips fade in over the stills, which stay beneath them. The pool clip must repeat
        // its still's stretch to line up: frames of 512 by 102 come out at 1408 by about 184.
        auto upper = kit.clip(numberedFiles("images/kv_waterfallwater1_", 1, 9, ".jpg", 2), {340, 340},
                              upperFallAt, upperFall_.get());
        auto pool = kit.clip(numberedFiles("images/kv_waterfallwater2_", 1, 20, ".jpg", 2), {512, 102},
                             poolAt, pool_.get());
        pool->xScale = 2.75f;
        pool->yScale = 1.8f;
        upper->play({.time = 550, .loop = 0});
        pool->play({.time = 1200, .loop = 0});
        for (const auto& clip : {upper, pool}) {
            clip->alpha = 0;
            kit.to(clip, {{Prop::alpha, 1}}, {.time = 1000});
        }
    }

    // ---- The bridge rises, in five steps, each starting as the last movement of the one before ends.

    platform::Ptr<platform::Image> show(Piece piece) {
        // Returning the piece lets a caller set its starting pose in the same statement, before
        // the tween begins.
        parts_[piece]->alpha = 1;
        return parts_[piece];
    }
    // Linear easing is replaced by outQuad, so no piece can be moved linearly through here. The
    // shadows' fade calls kit.to directly and is not affected.
    void to(Piece piece, PropTargets targets, TweenOptions options) {
        if (options.ease == Ease::linear) options.ease = Ease::outQuad;
        kit.to(parts_[piece], std::move(targets), std::move(options));
    }

    // The steps last 1000, 1000, 2000, 1000 and 3000, which adds up to 8000, the length of the
    // shadows' fade. Change one step and the fade has to change with it.
    void raiseBridge(Done done) {
        // Kept in a field because deck, four callbacks later, has to stop this same shake.
        rumble_ = &kit.shake(kit.scene.view, {.amplitude = 0, .change = 0.03f, .limit = 2});
        game.playSFX("kv_sfx_raisebridge");
        show(p1)->y = 800;
        to(p1, {{Prop::y, pieces[p1].rest.y}}, {.time = 1000});
        // Pieces 2 and 3 are already at rest; only one corner is pushed 100 down, and it closes to
        // 0. With the delay of 100 they end at 1000, together with piece 1.
        show(p2)->path.y4 = 100;
        to(p2, {{Prop::y4, 0}}, {.time = 900, .delay = 100});
        show(p3)->path.y1 = 100;
        to(p3, {{Prop::y1, 0}}, {.time = 900, .delay = 100, .onComplete = [this, done] { swingUp(done); }});
        for (Piece s : {shadow1, shadow2}) {
            show(s)->alpha = 0;
            kit.to(parts_[s], {{Prop::alpha, 1}}, {.time = 8000});
        }
    }

    void swingUp(Done done) {
        // Pieces 4b and 5b share their rest points with 4 and 5, so they need the same corner
        // offsets and timing to stay aligned.
        for (Piece p : {p4, p5, p4b, p5b}) {
            show(p)->path.y3 = 700;
            parts_[p]->path.y4 = 700;
            to(p, {{Prop::y3, 0}, {Prop::y4, 0}}, {.time = 1000});
        }
        show(p6)->y = 800;
        // Runs as long as the corner tweens above, so its completion can stand for the whole step.
        to(p6, {{Prop::y, pieces[p6].rest.y}}, {.time = 1000, .onComplete = [this, done] { span(done); }});
    }

    void span(Done done) {
        show(p7)->x = 240;
        parts_[p7]->y = 800;
        to(p7, {{Prop::x, pieces[p7].rest.x}, {Prop::y, pieces[p7].rest.y}},
           {.time = 2000, .onComplete = [this, done] { rails(done); }});
    }

    // Piece 8 unfolds from x 580 while it moves to the place where every later visit draws it.
    void rails(Done done) {
        show(p8)->x = 580;
        parts_[p8]->xScale = 0.1f;
        to(p8, {{Prop::xScale, 1}, {Prop::x, pieces[p8].rest.x}}, {.time = 1000});
        // Piece 9 is anchored at the middle of its bottom edge, so it grows upwards from its foot
        // as it slides in.
        show(p9)->x = 580;
        parts_[p9]->xScale = parts_[p9]->yScale = 0.1f;
        to(p9, {{Prop::x, pieces[p9].rest.x}}, {.time = 1000});
        // Scaling is a separate tween because it waits for the second half of the slide: 500 + 500
        // ends at 1000, level with the other movements.
        to(p9, {{Prop::xScale, 1}, {Prop::yScale, 1}},
           {.time = 500, .delay = 500, .onComplete = [this, done] { deck(done); }});
    }

    // All three pieces appear at once at the low starting point and leave it in turn, landing at
    // 1000, 2000 and 3000. Piece 12 must stay last, since its landing ends the sequence.
    void deck(Done done) {
        double delay = 0;
        for (Piece p : {p10, p11, p12}) {
            show(p)->x = 240;
            parts_[p]->y = 800;
            TweenOptions move{.time = 1000, .delay = delay};
            if (p == p12)
                move.onComplete = [this, done] {
                    rumble_->stopAtRest();
                    done();
                };
            to(p, {{Prop::x, pieces[p].rest.x}, {Prop::y, pieces[p].rest.y}}, move);
            delay += 1000;
        }
    }

    platform::Ptr<platform::Group> upperFall_, pool_;
    std::array<platform::Ptr<platform::Image>, pieceCount> parts_;
    std::optional<WaterSource> water_;
    // Null until raiseBridge runs; only deck uses it, at the end of that same chain.
    Shake* rumble_ = nullptr;
};

CREEK_SCENE("kv_waterfall", KvWaterfall);

}  // namespace creek
