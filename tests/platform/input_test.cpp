/*
 * Checks how touches and mouse moves find their listeners: the order in which objects are asked,
 * what counts as a hit, who keeps a drag, and what happens when a listener removes objects in the
 * middle of a dispatch. The tests put shapes on the stage, give them listeners that append names
 * to a shared record, send a touch through the engine's input and compare the record with the
 * expected order. The record outlives a dispatch, so it has to be empty before the one that is
 * judged. Rectangles and circles are placed by their centre, which the chosen points rely on.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

// Mask pixels for the tests: "left.png" is light on its left half only.
class MaskLibrary : public ImageLibrary {
  public:
    MaskLibrary() : ImageLibrary("") {
        left.width = 10;
        left.height = 10;
        // Rows follow one another, so pixel (x, y) sits at index y * 10 + x, and columns 0 to 4
        // are the light ones.
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) left.light.push_back(x < 5 ? 255 : 0);
        }
    }
    // The pointer leads into this object, so the library must outlive the lookups made through it.
    // Null stands for a mask without pixels.
    const LightMap* lightMap(const std::string& file) override {
        return file == "left.png" ? &left : nullptr;
    }
    // Derived from lightMap, so the two answers cannot disagree about a file.
    bool isMissing(const std::string& file) override { return lightMap(file) == nullptr; }
    LightMap left;
};

class InputTest : public EngineTest {
  protected:
    std::vector<std::string> calls;
    // A listener that records its object's name and hands the touch on unless told to handle it.
    void listen(const Ptr<DisplayObject>& obj, std::string name, bool handles = false) {
        obj->name = name;
        // The name is read from the event when the touch arrives, not captured here. The target is
        // the object that owns the running listener: a touch on a child records the group's name
        // when the group's listener is called.
        obj->setTouchListener([this, handles](const TouchEvent& e) {
            calls.push_back(e.target->name);
            return handles;
        });
    }
    Ptr<Rect> rect(Group* parent, float x, float y, float w, float h, std::string name,
                   bool handles = false) {
        auto r = display.newRect(parent, x, y, w, h);
        listen(r, std::move(name), handles);
        return r;
    }
    // Sends a whole tap, so a listener that hears both phases appears twice in the result, as in
    // "above", "group", "above", "group".
    std::vector<std::string> tap(float x, float y) {
        calls.clear();
        engine.input.dispatchTouch(TouchPhase::began, x, y);
        engine.input.dispatchTouch(TouchPhase::ended, x, y);
        return calls;
    }
    // Sends a began without an ended. The listeners made by listen() take no focus, so one probe
    // does not influence the next.
    bool hits(float x, float y) {
        calls.clear();
        engine.input.dispatchTouch(TouchPhase::began, x, y);
        return !calls.empty();
    }
    using Names = std::vector<std::string>;
};

TEST_F(InputTest, TopmostFirstAndAHandledTouchStopsThere) {
    rect(stage, 100, 100, 100, 100, "bottom");
    rect(stage, 100, 100, 100, 100, "middle", true);
    rect(stage, 100, 100, 100, 100, "top");
    calls.clear();
    EXPECT_TRUE(engine.input.dispatchTouch(TouchPhase::began, 120, 120));
    // "top" returns false and passes the touch on, "middle" returns true and ends it, so "bottom"
    // is not asked.
    EXPECT_EQ(calls, (Names{"top", "middle"}));
    // The candidate list depends on position and not on what listeners return, so the object below
    // the handling one is still in it.
    auto under = engine.input.candidatesAt(120, 120);
    ASSERT_EQ(under.size(), 3u);
    EXPECT_EQ(under[2]->name, "bottom");
    calls.clear();
    EXPECT_FALSE(engine.input.dispatchTouch(TouchPhase::began, 400, 400));
}

TEST_F(InputTest, AGroupListenerGetsTouchesOfItsDescendants) {
    auto group = display.newGroup(stage);
    listen(group, "group");
    auto inner = display.newGroup(group.get());
    display.newRect(inner.get(), 100, 100, 50, 50);  // no listener of its own
    rect(inner.get(), 300, 100, 50, 50, "button");
    rect(stage, 100, 100, 20, 20, "above");
    // The point lies on the very corner of "above", which reaches from 90 to 110, so edges count
    // as hits. The unnamed rectangle beneath adds no entry itself but brings the touch to "group".
    EXPECT_EQ(tap(110, 110), (Names{"above", "group", "above", "group"}));
    EXPECT_EQ(tap(300, 100), (Names{"button", "group", "button", "group"}));
    // Between the two children, which end at 125 and begin at 275: a group takes touches where a
    // descendant is hit, not across its whole bounds.
    EXPECT_EQ(tap(200, 100), Names{});
}

TEST_F(InputTest, InvisibleObjectsTakeTouchesOnlyWhenHitTestable) {
    // An object at alpha 0 or hidden needs its own hit-testable flag. The ancestors differ: a
    // parent's alpha 0 is overruled by the child's flag, whereas a hidden parent blocks even a
    // hit-testable child unless the parent carries the flag itself.
    struct Case {
        const char* what;
        float parentAlpha;
        bool parentVisible, parentHitTestable;
        float alpha;
        bool visible, hitTestable;
        bool hit;
    } cases[] = {
        {"shown", 1, true, false, 1, true, false, true},
        {"alpha 0", 1, true, false, 0, true, false, false},
        {"alpha 0, hit-testable", 1, true, false, 0, true, true, true},
        {"hidden, hit-testable", 1, true, false, 1, false, true, true},
        {"parent at alpha 0, hit-testable child", 0, true, false, 1, true, true, true},
        {"parent at alpha 0, plain child", 0, true, false, 1, true, false, false},
        {"hidden parent blocks", 1, false, false, 1, true, true, false},
        {"hidden hit-testable parent", 1, false, true, 1, true, true, true},
    };
    for (const Case& c : cases) {
        auto parent = display.newGroup(stage);
        parent->alpha = c.parentAlpha;
        parent->isVisible = c.parentVisible;
        parent->isHitTestable = c.parentHitTestable;
        auto spot = rect(parent.get(), 100, 100, 50, 50, "spot");
        spot->alpha = c.alpha;
        spot->isVisible = c.visible;
        spot->isHitTestable = c.hitTestable;
        EXPECT_EQ(hits(100, 100), c.hit) << c.what;
        // The object's own answer has to agree with what the dispatch did.
        EXPECT_EQ(spot->acceptsTouches(), c.hit) << c.what;
        // Without this the spots of earlier cases would stay at the same point and answer for
        // later ones.
        parent->removeSelf();
    }
}

TEST_F(InputTest, HitShapesFollowTheirOutline) {
    auto turned = rect(stage, 100, 100, 100, 100, "turned");
    turned->rotation = 45;
    // Half the diagonal is about 70.7, so the turned corner reaches y 170.7. The next point is 45
    // + 45 = 90 away measured along both axes, beyond the 70.7 that the diamond allows.
    EXPECT_TRUE(hits(100, 165));   // a turned corner reaches past the square's box
    EXPECT_FALSE(hits(145, 145));  // the box's corner is empty
    turned->removeSelf();

    auto bent = rect(stage, 300, 100, 100, 100, "bent");
    EXPECT_TRUE(hits(345, 55));
    bent->path.x4 = -60;  // top-right corner pulled in
    // The top right corner moved from x 350 to 290, so the right edge now slants from (290, 50) to
    // (350, 150). At y 55 it is at x 293, left of the point; at y 145 it is at 347, just right of
    // it.
    EXPECT_FALSE(hits(345, 55));
    EXPECT_TRUE(hits(345, 145));
    bent->removeSelf();

    auto circle = display.newCircle(stage, 500, 100, 50);
    listen(circle, "circle");
    // About 42 from the centre, within the radius of 50. The next point is about 64 away, though
    // still inside the circle's box.
    EXPECT_TRUE(hits(530, 130));
    EXPECT_FALSE(hits(545, 145));
    circle->removeSelf();

    // An L: the notch at the top right takes nothing.
    auto ell = display.newPolygon(stage, 700, 100, {0, 0, 40, 0, 40, 60, 100, 60, 100, 100, 0, 100});
    listen(ell, "ell");
    // The outline's 100 x 100 box is centred on (700, 100), so its origin is at (650, 50). The
    // three points are (10, 10) in the upright, (80, 20) in the notch and (80, 80) in the foot.
    EXPECT_TRUE(hits(660, 60));
    EXPECT_FALSE(hits(730, 70));
    EXPECT_TRUE(hits(730, 130));

    auto gone = rect(stage, 100, 400, 100, 100, "flat");
    gone->yScale = 0;
    // Scaled to no height, the square has no area left, so even its centre is not hit.
    EXPECT_FALSE(hits(100, 400));
}

TEST_F(InputTest, MasksShapeHitsAndAncestorMasksClip) {
    MaskLibrary masks;
    auto water = rect(stage, 100, 100, 100, 100, "water");
    // The object keeps a plain pointer to this local library, which has to exist for as long as
    // hits are tested.
    water->images = &masks;
    display.setMask(*water, "left.png");  // size of a missing file: the default
    water->mask->width = water->mask->height = 100;
    // The 10 pixels are stretched over x 50 to 150, so x 80 falls on column 3, which is light, and
    // x 120 on column 7, which is dark.
    EXPECT_TRUE(hits(80, 100));
    EXPECT_FALSE(hits(120, 100));
    water->mask->x = 40;  // the light half moves right
    // The mask's offset counts from the object's centre: the light half now covers x 90 to 140.
    EXPECT_TRUE(hits(120, 100));
    water->removeSelf();

    auto clip = display.newGroup(stage);
    clip->images = &masks;
    clip->mask = Mask{.file = "left.png", .width = 200, .height = 200, .x = 400, .y = 100};
    rect(clip.get(), 400, 100, 200, 200, "inside");
    // The group stands at the origin, so the mask is centred on x 400 and its light half covers
    // 300 to 400. The child has no mask of its own and is clipped by the group's.
    EXPECT_TRUE(hits(350, 100));
    EXPECT_FALSE(hits(450, 100));
    clip->mask->xScale = -1;  // mirrored: now the right half shows
    EXPECT_TRUE(hits(450, 100));
    clip->mask->file = "absent.png";  // a mask without pixels shows everything
    EXPECT_TRUE(hits(350, 100));
    // The child ends at y 200, so a mask that shows everything adds nothing beyond it.
    EXPECT_FALSE(hits(450, 250));  // yet never past the object itself
}

// Without its mask the water would take the way beside it: it yields to the way, but not to the ground
// that covers it whole, and the layer beneath keeps its place. With the mask present the mask decides.
TEST_F(InputTest, ASpotWhoseMaskIsMissingYieldsToTheSpotsBesideIt) {
    MaskLibrary masks;
    auto layer = display.newGroup(stage);
    rect(layer.get(), 200, 150, 400, 400, "layer beneath");
    rect(stage, 300, 300, 600, 600, "ground");
    rect(stage, 150, 100, 60, 60, "way");
    auto water = rect(stage, 200, 150, 200, 200, "water");
    water->images = &masks;
    display.setMask(*water, "absent.png");
    water->mask->width = water->mask->height = 200;
    using Names = std::vector<std::string>;
    const auto candidates = [this](float x, float y) {
        Names names;
        for (const auto& candidate : engine.input.candidatesAt(x, y)) names.push_back(candidate->name);
        return names;
    };
    // The point is inside all four boxes. The water's box, x 100 to 300 and y 50 to 250, lies
    // wholly within the ground but not within the way, so it moves behind the way alone.
    EXPECT_EQ(candidates(150, 100), (Names{"way", "water", "ground", "layer beneath"}));
    // The way ends at x 180, so here the water has nothing to yield to.
    EXPECT_EQ(candidates(250, 200), (Names{"water", "ground", "layer beneath"}));

    water->mask->file = "left.png";  // light left of the water's middle
    EXPECT_EQ(candidates(150, 100), (Names{"water", "way", "ground", "layer beneath"}));
    water->mask->x = -100;  // now light only left of x 100: the way's point is dark
    EXPECT_EQ(candidates(150, 100), (Names{"way", "ground", "layer beneath"}));
}

TEST_F(InputTest, FocusKeepsLaterPhasesWithTheObjectThatTookIt) {
    auto knob = display.newRect(stage, 100, 100, 50, 50);
    auto slot = rect(stage, 400, 100, 50, 50, "slot");
    std::vector<TouchPhase> knobPhases;
    knob->setTouchListener([&](const TouchEvent& e) {
        knobPhases.push_back(e.phase);
        // Taking the focus at began sends the later phases here wherever the finger goes.
        if (e.phase == TouchPhase::began) engine.input.setFocus(e.target, e.id);
        // The start point stays that of the began phase, even when the moved phase reports x 400.
        EXPECT_FLOAT_EQ(e.xStart, 100);
        return true;
    });
    engine.input.dispatchTouch(TouchPhase::began, 100, 100);
    EXPECT_EQ(engine.input.focus(), knob.get());
    calls.clear();
    engine.input.dispatchTouch(TouchPhase::moved, 400, 100);
    engine.input.dispatchTouch(TouchPhase::ended, 400, 100);
    EXPECT_TRUE(calls.empty());  // the slot under the finger hears nothing of a drag it did not start
    EXPECT_EQ(knobPhases, (std::vector<TouchPhase>{TouchPhase::began, TouchPhase::moved, TouchPhase::ended}));
    EXPECT_EQ(engine.input.focus(), nullptr);
    // The ended phase gave up the focus, so this move is matched by position again and reaches the
    // slot.
    engine.input.dispatchTouch(TouchPhase::moved, 400, 100);
    EXPECT_EQ(calls, Names{"slot"});

    engine.input.dispatchTouch(TouchPhase::began, 100, 100);
    knob->removeSelf();  // a focus holder that goes releases the focus
    EXPECT_EQ(engine.input.focus(), nullptr);
}

TEST_F(InputTest, ObjectsRemovedDuringADispatchAreSkipped) {
    auto bottom = rect(stage, 100, 100, 100, 100, "bottom");
    auto middle = rect(stage, 100, 100, 100, 100, "middle");
    auto top = display.newRect(stage, 100, 100, 100, 100);
    // A weak reference, so that the listener does not itself keep "middle" alive.
    Ref<DisplayObject> middleRef = middle;
    top->setTouchListener([&, middleRef](const TouchEvent& e) {
        calls.push_back("top");
        if (auto m = middleRef.lock()) m->removeSelf();
        e.target->removeSelf();  // drops this very listener while it runs
        return false;
    });
    // With the test's own references dropped, a removal inside the listener may destroy the object
    // at once, which is the hard case for the dispatch.
    middle.reset();
    top.reset();
    calls.clear();
    engine.input.dispatchTouch(TouchPhase::began, 100, 100);
    EXPECT_EQ(calls, (Names{"top", "bottom"}));
    EXPECT_EQ(stage->numChildren(), 1u);
}

TEST_F(InputTest, MouseListenersMayRemoveThemselves) {
    std::vector<Point> seen;
    // Captured by reference, because the id is known only after the listener has been added.
    MouseListenerId id = 0;
    id = engine.input.addMouseListener([&](float x, float y) {
        seen.push_back({x, y});
        engine.input.removeMouseListener(id);
    });
    // Both moves are queued before the frame runs. The first one removes the listener, so the
    // second finds nobody and y stays 4.
    engine.queueMouseMove(3, 4);
    engine.queueMouseMove(5, 6);
    engine.advance(frameMs);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].y, 4);
}

}  // namespace
}  // namespace platform::testing
