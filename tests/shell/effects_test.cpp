/*
 * Runs scene changes from kv_room to kv_room2 on a simulated clock and checks where the outgoing
 * and incoming views stand at chosen moments, when input is released, and what is left afterwards.
 * The fixture records the engine time right after cutting to kv_room, and the tests ask for a
 * change before the clock moves again, so times count from that request. Within one run the times
 * must rise, since the clock is moved by the difference to the present. Tests that play several
 * changes on one game go back to the first room between them.
 */
#include <gtest/gtest.h>

#include "shell_fixture.h"
#include "test_scenes.h"

namespace creek::test {
namespace {

class Effects : public ::testing::Test {
  protected:
    void SetUp() override {
        t.goTo("kv_room");
        start = t.engine->now();
    }
    // Moves the clock to `ms` after the change was asked for.
    void at(double ms) { t.advance(start + ms - t.engine->now()); }
    // Lets the running transition end, then cuts back to the first room.
    void restart() {
        // The longest change in these tests swaps at 5000 ms, so 6000 ms outlasts it, along with a
        // colour overlay that lingers after its swap.
        t.advance(6000);
        t.goTo("kv_room");
        start = t.engine->now();
    }
    // Both layers must be back at their neutral place, because the next change starts from them.
    // The incoming layer must also be empty and opaque again, although some effects begin by
    // setting its alpha to 0.
    void expectAtRest() {
        auto& d = t.director();
        for (auto* layer : {d.currentView.get(), d.nextView.get()}) {
            EXPECT_FLOAT_EQ(layer->x, 0);
            EXPECT_FLOAT_EQ(layer->y, 0);
            EXPECT_FLOAT_EQ(layer->xScale, 1);
            EXPECT_FLOAT_EQ(layer->yScale, 1);
            EXPECT_FLOAT_EQ(layer->rotation, 0);
        }
        EXPECT_FLOAT_EQ(d.nextView->alpha, 1);
        EXPECT_EQ(d.nextView->numChildren(), 0u);
        EXPECT_EQ(d.currentScene()->moduleName(), "kv_room2");
    }
    platform::Group& current() { return *t.director().currentView; }
    platform::Group& next() { return *t.director().nextView; }

    TestGame t;
    double start = 0;
};

TEST_F(Effects, EachSwapsWhenItsMotionEnds) {
    struct Case {
        const char* effect;
        double swap;
    };
    // The last three names match no effect: "Fade" differs only in case, there is no pipe 5, and
    // the empty name asks for none. They swap within a frame, so the check before the swap is
    // skipped for them.
    for (const Case& c :
         {Case{"fade", 1000}, Case{"zoomAndFade", 1000}, Case{"fadetocolor", 600}, Case{"slideRight", 1200},
          Case{"slideLeft", 1200}, Case{"slideUp", 1100}, Case{"slideDown", 1100},
          Case{"slideDown2Screens", 2000}, Case{"KVTunnelSystemToPipe1", 5000},
          Case{"KVTunnelSystemToPipe2", 5000}, Case{"KVTunnelSystemToPipe3", 5000},
          Case{"KVTunnelSystemToPipe4", 5000}, Case{"KVTunnelSystemFromPipe1", 5000},
          Case{"KVTunnelSystemFromPipe2", 5000}, Case{"KVTunnelSystemFromPipe3", 5000},
          Case{"KVTunnelSystemFromPipe4", 5000}, Case{"Fade", platform::frameMs},
          Case{"KVTunnelSystemToPipe5", platform::frameMs}, Case{"", platform::frameMs}}) {
        SCOPED_TRACE(c.effect);
        restart();
        t.director().changeScene("kv_room2", c.effect, 480, 320);
        if (c.swap > platform::frameMs) {
            at(c.swap - 20);
            EXPECT_EQ(t.game->busy, 1);
            EXPECT_EQ(t.director().currentScene()->moduleName(), "kv_room");
        }
        at(c.swap + 1);
        EXPECT_EQ(t.game->busy, 0);
        expectAtRest();
    }
}

TEST_F(Effects, FadeAndZoomAndFade) {
    t.director().changeScene("kv_room2", "fade");
    EXPECT_FLOAT_EQ(next().alpha, 0);
    at(600);
    EXPECT_NEAR(next().alpha, 0.5, 0.03);
    EXPECT_FLOAT_EQ(current().alpha, 1);
    at(1100);

    restart();
    t.director().changeScene("kv_room2", "zoomAndFade", 480, 320);
    at(600);
    EXPECT_NEAR(current().xScale, 1.55, 0.03);
    EXPECT_NEAR(current().x, -240, 6);
    // Just before the swap at 1000 ms, while the outgoing view still holds its zoom; afterwards
    // its scale is 1 again. With x at -480 and scale 2.1, the spot lies at -480 + 2.1 * 480 = 528.
    at(975);
    // The spot stays close to where it was: (480, 320) travels to (528, 352).
    EXPECT_NEAR(current().xScale, 2.1, 0.03);
    EXPECT_NEAR(current().x + current().xScale * 480, 528, 8);
    EXPECT_NEAR(current().y + current().yScale * 320, 352, 8);
}

TEST_F(Effects, FadeToColourCoversTheSwap) {
    struct Case {
        Value a, b, c;
        platform::Color colour;
    };
    // A colour is either a name in the first value, in upper or lower case, or three numbers. No
    // value, an unknown name or a single number gives black.
    for (const Case& c : {Case{{}, {}, {}, {0, 0, 0, 1}}, Case{"black", {}, {}, {0, 0, 0, 1}},
                          Case{"RED", {}, {}, {1, 0, 0, 1}}, Case{"pink", {}, {}, {1, 0, 1, 1}},
                          Case{0.2, 0.4, 0.6, {0.2f, 0.4f, 0.6f, 1}}, Case{0.5, {}, {}, {0, 0, 0, 1}},
                          Case{"mauve", {}, {}, {0, 0, 0, 1}}}) {
        restart();
        auto& effectView = *t.director().effectView;
        t.director().changeScene("kv_room2", "fadetocolor", c.a, c.b, c.c);
        ASSERT_EQ(effectView.numChildren(), 1u);
        auto& overlay = *effectView.child(0);
        EXPECT_FLOAT_EQ(overlay.tint.r, c.colour.r);
        EXPECT_FLOAT_EQ(overlay.tint.g, c.colour.g);
        EXPECT_FLOAT_EQ(overlay.tint.b, c.colour.b);
        EXPECT_FLOAT_EQ(next().alpha, 0);
        at(300);
        EXPECT_NEAR(overlay.alpha, 0.5, 0.03);
        at(610);
        EXPECT_EQ(t.game->busy, 0);  // the new scene takes touches while the overlay fades out
        EXPECT_EQ(t.director().currentScene()->moduleName(), "kv_room2");
        at(900);
        EXPECT_NEAR(overlay.alpha, 0.5, 0.03);
        at(1775);
        EXPECT_EQ(effectView.numChildren(), 1u);
        at(1810);
        EXPECT_EQ(effectView.numChildren(), 0u);
    }
}

TEST_F(Effects, SlidesMoveBothScenes) {
    struct Case {
        const char* effect;
        float nextX, nextY, currentX, currentY;  // halfway
        double half;
    };
    // The scenes travel together, one screen of 1440 by 726 apart, or two heights (1452) for
    // slideDown2Screens. Each halfway time is the middle between 200 ms and the swap: (200 + 1200)
    // / 2 = 700.
    for (const Case& c : {Case{"slideRight", 720, 0, -720, 0, 700}, Case{"slideLeft", -720, 0, 720, 0, 700},
                          Case{"slideUp", 0, -363, 0, 363, 650}, Case{"slideDown", 0, 363, 0, -363, 650},
                          Case{"slideDown2Screens", 0, 726, 0, -726, 1100}}) {
        SCOPED_TRACE(c.effect);
        restart();
        t.director().changeScene("kv_room2", c.effect);
        at(c.half);
        EXPECT_NEAR(next().x, c.nextX, 15);
        EXPECT_NEAR(next().y, c.nextY, 15);
        EXPECT_NEAR(current().x, c.currentX, 15);
        EXPECT_NEAR(current().y, c.currentY, 15);
    }
}

TEST_F(Effects, TunnelsSlideSidewaysAlongThePipe) {
    // Up from the hub: the hub swings out to the pipe's side and back; for pipes 2 and 3 the return takes
    // over at 3000 ms, at about 0.901 of the way out.
    for (int pipe : {2, 3}) {
        const float xN = pipe == 2 ? 1200 : -240;
        restart();
        t.director().changeScene("kv_room2", "KVTunnelSystemFromPipe" + std::to_string(pipe));
        EXPECT_FLOAT_EQ(next().y, -2904);
        at(3000);
        EXPECT_NEAR(current().x, 0.901 * xN, std::abs(xN) * 0.01);
        at(3500);
        // The return starts from where the hub was caught, not from the full distance: for pipe 2,
        // half of 0.901 * 1200 is about 541.
        EXPECT_NEAR(current().x, 0.5 * 0.901 * xN, std::abs(xN) * 0.03);
        at(4000);
        EXPECT_NEAR(current().x, 0, 1);
        at(4500);
        EXPECT_NEAR(current().x, 0, 1);  // the outward motion's end changes nothing
    }
    // Down to the hub by pipe 1: shifted to the right until 3200 ms, home at the swap.
    restart();
    t.director().changeScene("kv_room2", "KVTunnelSystemToPipe1");
    EXPECT_FLOAT_EQ(next().x, 1920);
    at(3180);
    EXPECT_FLOAT_EQ(next().x, 1920);
    EXPECT_LT(next().y, 1452);
    at(4980);
    EXPECT_NEAR(next().x, 0, 2);
    // Four screen heights, 4 * 726, read just before the swap puts the view back to 0.
    EXPECT_NEAR(current().y, -2904, 3);
    // Pipe 2 goes sideways with the descent.
    restart();
    t.director().changeScene("kv_room2", "KVTunnelSystemToPipe2");
    // Midway between 200 and 5000 ms, so both offsets are half done: 600 of 1200 and 1452 of 2904.
    at(2600);
    EXPECT_NEAR(next().x, 600, 20);
    EXPECT_NEAR(next().y, 1452, 30);
}

}  // namespace
}  // namespace creek::test
