// The golden wing: four feather groups, each stepped through four colours by its round button. Set to
// colours 1, 2, 3 and 4 once the high speed photographs have shown how, the wing opens and an arrowhead
// rises out of it. There is no item test: the buttons and the arrowhead act whatever is selected, and a tap
// anywhere else does nothing.
#include <array>

#include "shell/invitem_special.h"
#include "superitems/popup_frame.h"

namespace creek::superitems {

// Shows the wing from saved state and runs its lock. A button press goes to press(), which stores
// the next colour at once and crosses the outer feathers; when they are back at rest, check()
// either ends the hold or hands it on to open(). Saved slots decide what build() draws, so a wing
// solved earlier appears already open, with no animation. arrowheadLive_ is kept only in memory
// and tells takeArrowhead() that the arrowhead has finished rising.
class Inventorypop11 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        auto art = artGroup();
        const bool open = is(wingLockSolved);
        const bool arrowheadIn = open && !is(arrowheadTaken);

        rising_ = arrowheadImage(*art, "images/kv_superitem_goldwing_arrow1.png", arrowheadIn);
        // The start pose for open(): higher, squashed and tilted, and unseen until open() fades it
        // in. With the arrowhead already in view it is left at its rest pose instead.
        if (!arrowheadIn) {
            rising_->y = -250;
            rising_->yScale = 0.7f;
            rising_->rotation = -20;
        }
        risen_ = arrowheadImage(*art, "images/kv_superitem_goldwing_arrow2.png", arrowheadIn);

        // Feathers go in after the arrowhead and before the wing top, so the arrowhead lies behind
        // both. Only groups 3 and 4 swing aside, the same two that open() turns.
        for (int k = 1; k <= groupCount; ++k) buildFeathers(*art, k, open && k >= 3);
        image(*art, "images/kv_superitem_goldwing_wingtop.png", {160, -170}, Size{804, 272});
        for (int k = 1; k <= groupCount; ++k)
            lights_[index(k)] =
                overlay(*art, "images/kv_superitem_goldwing_btn.png", lightPoints[index(k)], false);
        for (int k = 1; k <= groupCount; ++k) {
            const Point at = buttonPoints[index(k)];
            auto circle = game.engine.display.newCircle(art.get(), at.x, at.y, 55);
            makeTapArea(*circle, [this, k] { press(k); });
        }
        // A wing solved earlier with its arrowhead still there can be emptied straight away;
        // otherwise the flag waits for the end of open().
        arrowheadLive_ = arrowheadIn;
        auto take = game.engine.display.newRect(art.get(), 180, 70, 266, 220);
        makeTapArea(*take, [this] { takeArrowhead(); });
    }

  private:
    static constexpr int groupCount = 4;
    static constexpr float openAngle = 65;
    static constexpr std::array<Point, groupCount> lightPoints{
        {{-20, -155}, {86, -116}, {196, -104}, {307, -108}}};
    static constexpr std::array<Point, groupCount> buttonPoints{
        {{-22, -155}, {84, -116}, {196, -104}, {307, -108}}};

    // One group's art. A single image serves all three of its feathers, which differ only in
    // angle.
    struct FeatherGroup {
        const char* file;
        Size size;
        Point pivot;  // in the image
        Point at;
        float spread;  // the outer feathers' angle either side of the middle one
    };
    static constexpr std::array<FeatherGroup, groupCount> featherGroups{{
        {"images/kv_superitem_goldwing_feather1.png", {478, 154}, {433, 35}, {-1, -172}, 13},
        {"images/kv_superitem_goldwing_feather2.png", {224, 380}, {179, 50}, {-3, -176}, 15},
        {"images/kv_superitem_goldwing_feather3.png", {194, 372}, {147, 50}, {143, -185}, 15},
        {"images/kv_superitem_goldwing_feather3.png", {194, 372}, {147, 50}, {320, -160}, 13},
    }};
    struct Feathers {
        Ptr<Image> upper, middle, lower;
    };

    static std::size_t index(int k) { return static_cast<std::size_t>(k - 1); }
    // The saved colour of group k, counted from 1 to 4 like the groups themselves.
    int colour(int k) const { return game.gameData[wingFeatherColour(k)].integer(); }

    // An arrowhead image turning about the middle of its top edge, at rest.
    Ptr<Image> arrowheadImage(Group& art, const std::string& file, bool shown) {
        auto img = overlay(art, file, {172, -162}, shown, Size{266, 342});
        img->anchorY = 0;
        return img;
    }

    void buildFeathers(Group& art, int k, bool swungAside) {
        const auto& featherArt = featherGroups[index(k)];
        auto feather = [&](float angle) {
            auto img = image(art, featherArt.file, featherArt.at, featherArt.size);
            // Anchors are fractions of the image, so the pivot is divided by the size: for group
            // 1, 433 / 478 is about 0.91 across and 35 / 154 about 0.23 down. Each feather then
            // turns about its root at the group's point.
            img->anchorX = featherArt.pivot.x / featherArt.size.width;
            img->anchorY = featherArt.pivot.y / featherArt.size.height;
            img->rotation = swungAside ? openAngle : angle;
            return img;
        };
        // Laid upper, middle (whose colour is the lock's), lower.
        auto& group = feathers_[index(k)];
        group.upper = feather(featherArt.spread);
        group.middle = feather(0);
        group.lower = feather(-featherArt.spread);
        if (const auto tint = wingColour(colour(k))) group.middle->tint = *tint;
    }

    void press(int k) {
        // Once the lock is solved the colours stay fixed and the buttons are dead.
        if (is(wingLockSolved)) return;
        hold([this, k](Done done) {
            game.playSFX("kv_sfx_push_goldwingbutton");
            auto& light = lights_[index(k)];
            light->alpha = 1;
            to(light, {{Prop::alpha, 0}}, {.time = 200, .delay = 100});

            const float a = featherGroups[index(k)].spread;
            const auto& group = feathers_[index(k)];
            const TweenOptions cross{.time = 400, .ease = Ease::inOutQuad};
            // The outer feathers swap sides in 400 ms and swing back in the next 400, ending at
            // the angles buildFeathers() gave them. All four tweens would be done by 800 ms, so
            // one completion handler is enough.
            to(group.upper, {{Prop::rotation, -a}}, cross);
            to(group.lower, {{Prop::rotation, a}}, cross);
            to(group.upper, {{Prop::rotation, a}}, {.time = 400, .delay = 400, .ease = Ease::inOutQuad});
            to(group.lower, {{Prop::rotation, -a}},
               {.time = 400, .delay = 400, .ease = Ease::inOutQuad, .onComplete = [this, done] {
                    check(done);
                }});

            // Steps 1, 2, 3, 4 and back to 1: 1 + 4 % 4 is 1. It is stored before the feathers
            // finish, so check() reads the new colour.
            const int next = 1 + colour(k) % 4;
            set(wingFeatherColour(k), next);
            if (const auto tint = wingColour(next))
                to(group.middle, {{Prop::tintR, tint->r}, {Prop::tintG, tint->g}, {Prop::tintB, tint->b}},
                   {.time = 400});
        });
    }

    bool coloursInOrder() const {
        for (int k = 1; k <= groupCount; ++k) {
            if (colour(k) != k) return false;
        }
        return true;
    }

    // Must either call done or pass it on, since the hold started in press() lasts until then.
    // Right colours alone do not open the wing: without photographsTaken the press ends like a
    // wrong one.
    void check(const Done& done) {
        if (!is(photographsTaken) || !coloursInOrder()) {
            done();
            game.updateInventoryItemIcon(entry(goldenWing));
            return;
        }
        // The photographs have served their purpose and leave the satchel.
        game.updateInventory(entry(photographs), 1);
        set(wingLockSolved);
        solveHint(hintSetWingColours);
        open(done);
    }

    void open(const Done& done) {
        game.playSFX("kv_sfx_open_goldwing");
        double delay = 0;
        // Six feathers start 200 ms apart, at 0 to 1000, so the last one stops at 1500, just as
        // the arrowhead begins to appear.
        for (int k : {3, 4}) {
            const auto& group = feathers_[index(k)];
            for (const auto& feather : {group.upper, group.middle, group.lower}) {
                to(feather, {{Prop::rotation, openAngle}},
                   {.time = 500, .delay = delay, .ease = Ease::inOutQuad});
                delay += 200;
            }
        }
        to(rising_, {{Prop::alpha, 1}}, {.time = 200, .delay = 1500});
        // Drops past its rest height to -142, then springs back to -162 from 1900 on.
        to(rising_, {{Prop::yScale, 1}, {Prop::y, -142}}, {.time = 400, .delay = 1500, .ease = Ease::inQuad});
        to(rising_, {{Prop::y, -162}}, {.time = 1200, .delay = 1900, .ease = Ease::outElastic});
        to(rising_, {{Prop::rotation, 0}}, {.time = 1600, .delay = 1500, .ease = Ease::outElastic});
        // The last tweens end at 3100 (1900 + 1200 and 1500 + 1600); only then is the hold
        // released and the arrowhead made takeable.
        at(3100, [this, done] {
            done();
            arrowheadLive_ = true;
        });
    }

    void takeArrowhead() {
        // wingLockSolved is set before the opening plays, so the live flag is what refuses a tap
        // while the arrowhead is still rising. The last test stops it being taken twice.
        if (!arrowheadLive_ || !is(wingLockSolved) || is(arrowheadTaken)) return;
        set(arrowheadTaken);
        game.updateInventory(entry(goldenWing), entry(arrowhead));
        rising_->alpha = 0;
        risen_->alpha = 1;
        takeItemSound();
        game.popText(75);
    }

    Ptr<Image> rising_, risen_;
    std::array<Feathers, groupCount> feathers_;
    std::array<Ptr<Image>, groupCount> lights_;
    bool arrowheadLive_ = false;
};

CREEK_SCENE("inventorypop_11", Inventorypop11);

}  // namespace creek::superitems
