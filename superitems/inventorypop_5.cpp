// The cast iron porcupine: shut tight until the quill is pushed into the hole in its side, when it springs
// open on the taxidermist's key.
#include "superitems/popup_frame.h"

namespace creek::superitems {

// Draws the porcupine from two saved slots and takes it from shut, through open with the key
// inside, to open and empty. While it is shut, a tap goes through answer() to shake() or open();
// once it is open, a tap goes to takeKey(), and after that taps do nothing. build() and the
// animation in open() describe the same opened poses separately, so a position changed in one must
// be changed in the other.
class Inventorypop5 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        auto art = artGroup();
        const bool opened = is(porcupineOpened);
        const bool keyInside = opened && !is(taxidermistKeyTaken);
        const Point bottomsAt = opened ? Point{150, 35} : Point{50, 20};
        // The two bottoms share one position and have opposite visibility, so swapping their
        // alphas changes the picture without a jump. While shut, keyInside is false and the empty
        // one shows.
        withKey_ = overlay(*art, "images/kv_superitem_porcupine_bottom1.jpg", bottomsAt, keyInside,
                           Size{492, 352}, "images/kv_superitem_porcupine_bottom1mask.jpg");
        empty_ = overlay(*art, "images/kv_superitem_porcupine_bottom2.jpg", bottomsAt, !keyInside,
                         Size{492, 352}, "images/kv_superitem_porcupine_bottom2mask.jpg");
        top_ = image(*art, "images/kv_superitem_porcupine_top.png", opened ? Point{-140, -100} : closedTop);
        face_ = image(*art, "images/kv_superitem_porcupine_face.jpg", opened ? Point{39, 72} : Point{-61, 57},
                      {}, "images/kv_superitem_porcupine_facemask.jpg");
        auto hole = maskedGroup(*art, "images/kv_superitem_porcupinemask.jpg", {-16, -94});
        quill_ = overlay(*hole, "images/kv_superitem_quill.png", {600, 250}, false, Size{740, 150});
        quill_->rotation = 40;

        tapArea(*view, narrowArea, {}, [this] { tapped(); });
    }

  private:
    static constexpr Point closedTop{55, -65};

    void tapped() {
        if (is(taxidermistKeyTaken)) return;
        if (is(porcupineOpened)) return takeKey();  // whatever is selected
        answer({.own = castIronPorcupine,
                .ownLine = [this] { shake(); },
                .accepts = porcupineQuill,
                .combine = [this] { open(); }});
    }

    // Locked: the top rattles, then the line about the hole in its side.
    void shake() {
        hold([this](Done done) {
            game.playSFX("kv_sfx_locked_porcupine");
            to(top_, {{Prop::x, 58}, {Prop::y, -68}, {Prop::rotation, 5}}, {.time = 100});
            // Starts at 100 ms, just as the first jolt ends, and goes back to the exact pose
            // build() gives a shut top, so repeated shakes do not add up.
            to(top_, {{Prop::x, closedTop.x}, {Prop::y, closedTop.y}, {Prop::rotation, 0}},
               {.time = 800, .delay = 100, .ease = Ease::outElastic, .onComplete = [this, done] {
                    done();
                    game.popText(36);
                }});
        });
    }

    void open() {
        combine({.used = porcupineQuill, .slots = {{porcupineOpened, true}}, .hint = hintOpenPorcupine});
        hold([this](Done done) {
            game.playSFX("kv_sfx_open_porcupine");
            // The key's bottom replaces the empty one before the top starts to lift at 1800, so
            // the key is already there when it is uncovered.
            withKey_->alpha = 1;
            empty_->alpha = 0;
            to(quill_, {{Prop::alpha, 1}}, {.time = 200});
            to(quill_, {{Prop::x, 400}, {Prop::y, 80}, {Prop::rotation, 30}},
               {.time = 800, .ease = Ease::inOutQuad});
            // x stays at 400 from here on: the quill goes in to y -70 by 1200, and the next tween
            // draws it back to 80 by 1600.
            to(quill_, {{Prop::y, -70}, {Prop::rotation, 0}}, {.time = 400, .delay = 800});
            to(quill_, {{Prop::y, 80}, {Prop::rotation, 30}}, {.time = 400, .delay = 1200});
            to(quill_, {{Prop::alpha, 0}}, {.time = 200, .delay = 1600});
            // Three legs joined end to end: 1800 + 300 = 2100, 2100 + 600 = 2700, 2700 + 800 =
            // 3500.
            to(top_, {{Prop::y, -150}}, {.time = 300, .delay = 1800, .ease = Ease::inQuad});
            to(top_, {{Prop::x, -130}, {Prop::y, -170}}, {.time = 600, .delay = 2100});
            to(top_, {{Prop::x, -140}, {Prop::y, -100}},
               {.time = 800, .delay = 2700, .ease = Ease::outBounce});
            // The hidden empty bottom moves too, because takeKey() later shows it in the same
            // place. Both arrive at 1800 + 1200 = 3000, when the hold ends and the key can be
            // taken.
            for (const auto& bottom : {withKey_, empty_})
                to(bottom, {{Prop::x, 150}, {Prop::y, 35}},
                   {.time = 1200, .delay = 1800, .ease = Ease::inOutQuad});
            to(face_, {{Prop::x, 39}, {Prop::y, 72}}, {.time = 1200, .delay = 1800, .ease = Ease::inOutQuad});
            at(3000, done);  // the top still settles until 3500
        });
    }

    void takeKey() {
        set(taxidermistKeyTaken);
        game.updateInventory(entry(castIronPorcupine), entry(taxidermistKey));
        withKey_->alpha = 0;
        empty_->alpha = 1;
        takeItemSound();
        game.popText(35);
    }

    Ptr<Image> withKey_, empty_, top_, face_, quill_;
};

CREEK_SCENE("inventorypop_5", Inventorypop5);

}  // namespace creek::superitems
