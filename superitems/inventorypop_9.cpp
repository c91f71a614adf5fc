// The bird box from the buried goose box: twelve goose-shaped push buttons on its lid, each lit or put out
// by a press. With exactly buttons 3, 5, 8 and 10 lit the lid opens on the magnifying glass.
#include <array>

#include "superitems/popup_frame.h"

namespace creek::superitems {

class Inventorypop9 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        auto art = artGroup();
        image(*art, "images/kv_superitem_birdbox_bg.jpg", {}, {}, "images/kv_superitem_birdbox_bgmask.jpg");

        // Each row is laid from its right button to its left one, so that a button overlaps its right
        // neighbour. A base sinks into its hole: the hole's mask stays where the button rests.
        for (int n : drawingOrder) {
            auto hole = maskedGroup(*art, "images/kv_superitem_birdbox_btnmask.jpg", point(n));
            button(n).base = image(*hole, "images/kv_superitem_birdbox_btnbase.png", point(n));
        }
        for (int n : drawingOrder)
            button(n).top = image(*art, "images/kv_superitem_birdbox_btntop.png", point(n));
        for (int n = 1; n <= buttonCount; ++n) {
            auto glow = overlay(*art, "images/kv_superitem_birdboxglow.png", glowRest(n), false);
            glow->blendMode = platform::BlendMode::additive;
            button(n).glow = glow;
        }
        for (int n : drawingOrder) {
            auto shape = game.engine.display.newPolygon(art.get(), point(n).x, point(n).y, buttonShape);
            makeTapArea(*shape, [this, n] { press(n); });
        }

        const bool open = is(birdBoxOpened);
        openBox_ = overlay(*art, "images/kv_superitem_goosebox_open.jpg", {}, open, {},
                           "images/kv_superitem_goosebox_openmask.jpg");
        // The glass's own rectangle takes taps even while the glass is not there, and lets them through to
        // the buttons beneath.
        glass_ = overlay(*art, "images/kv_superitem_goosebox_mag.jpg", {14, -41}, open && !is(magnifierTaken),
                         Size{520, 380});
        auto take = [this] { takeGlass(); };
        makeTapArea(*glass_, take, false);  // the glass is art as well as its own tap area

        for (int n = 1; n <= buttonCount; ++n) {
            if (lit(n)) to(button(n).glow, {{Prop::alpha, 1}}, {.time = 300});
        }
    }

  private:
    static constexpr int buttonCount = 12;
    static constexpr std::array<int, buttonCount> drawingOrder{4, 3, 2, 1, 8, 7, 6, 5, 12, 11, 10, 9};
    // clang-format off
    static constexpr std::array<Point, buttonCount> points{{
        {-174, -164}, {-40, -177}, {94, -191}, {229, -205},
        {-174,  -43}, {-40,  -56}, {94,  -70}, {229,  -84},
        {-174,   79}, {-40,   66}, {94,   52}, {229,   38},
    }};
    // clang-format on
    // An arrowhead pointing right, its rear edge notched where the left neighbour's tip sits.
    inline static const std::vector<float> buttonShape{-86, -62, 86, -6, -86, 62, -46, 10, -86, -22};
    static constexpr float pressDepth = 9;

    struct Button {
        Ptr<Image> base, top, glow;
    };

    static Point point(int n) { return points[static_cast<std::size_t>(n - 1)]; }
    static Point glowRest(int n) { return {point(n).x, point(n).y - 5}; }
    Button& button(int n) { return buttons_[static_cast<std::size_t>(n - 1)]; }
    bool lit(int n) const { return is(birdBoxButtonLit(n)); }

    static bool isOpeningCode(int n) { return n == 3 || n == 5 || n == 8 || n == 10; }
    bool codeIsSet() const {
        for (int n = 1; n <= buttonCount; ++n) {
            if (lit(n) != isOpeningCode(n)) return false;
        }
        return true;
    }

    void press(int n) {
        if (is(birdBoxOpened)) return;
        hold([this, n](Done done) {
            game.playSFX("kv_sfx_push_birdboxbutton");
            const bool nowLit = !lit(n);
            set(birdBoxButtonLit(n), nowLit);
            auto& b = button(n);
            to(b.glow, {{Prop::alpha, nowLit ? 1.f : 0.f}}, {.time = 200, .delay = 40});
            const std::array<std::pair<Ptr<Image>, float>, 3> parts{
                {{b.base, point(n).y}, {b.top, point(n).y}, {b.glow, glowRest(n).y}}};
            for (const auto& [part, restY] : parts) {
                to(part, {{Prop::y, restY + pressDepth}}, {.time = 40});
                TweenOptions back{.time = 200, .delay = 40, .ease = Ease::outQuad};
                if (part == b.glow) back.onComplete = [this, done] { testCode(done); };
                to(part, {{Prop::y, restY}}, back);
            }
        });
    }

    void testCode(const Done& done) {
        if (!codeIsSet()) return done();
        solveHint(hintOpenBirdBox);
        set(birdBoxOpened);
        game.playSFX("kv_sfx_open_birdbox");
        to(openBox_, {{Prop::alpha, 1}}, {.time = 300});
        to(glass_, {{Prop::alpha, 1}}, {.time = 300, .onComplete = done});
    }

    void takeGlass() {
        if (!is(birdBoxOpened) || is(magnifierTaken)) return;
        set(magnifierTaken);
        game.updateInventory(entry(birdBox), entry(magnifyingGlass));
        glass_->alpha = 0;
        takeItemSound();
        game.popText(64);
    }

    std::array<Button, buttonCount> buttons_;
    Ptr<Image> openBox_, glass_;
};

CREEK_SCENE("inventorypop_9", Inventorypop9);

}  // namespace creek::superitems
