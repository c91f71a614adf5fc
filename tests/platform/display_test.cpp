/*
 * Builds small object trees on the stage and checks their geometry, stacking, ownership and image
 * sizes. Positions set on an object pass through its parents' transforms and are compared as
 * bounds in content coordinates. The lifetime tests drop their own handles at chosen moments,
 * because an object lives as long as either its group or a test variable holds it.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

using DisplayTest = EngineTest;

// The tolerance absorbs float rounding from rotation and scale.
void expectBounds(const Bounds& b, float xMin, float yMin, float xMax, float yMax) {
    EXPECT_NEAR(b.xMin, xMin, 1e-3);
    EXPECT_NEAR(b.yMin, yMin, 1e-3);
    EXPECT_NEAR(b.xMax, xMax, 1e-3);
    EXPECT_NEAR(b.yMax, yMax, 1e-3);
}

TEST_F(DisplayTest, PositionIsTheAnchorPointAndGroupsTurnAboutTheirOrigin) {
    auto rect = display.newRect(stage, 200, 100, 100, 50);
    // The default anchor is the centre: 200 ± 50 across and 100 ± 25 down.
    expectBounds(rect->contentBounds(), 150, 75, 250, 125);
    rect->anchorX = 0;
    rect->anchorY = 1;  // bottom-left corner at (200, 100)
    expectBounds(rect->contentBounds(), 200, 50, 300, 100);

    auto group = display.newGroup(stage);
    group->x = 100;
    group->y = 100;
    group->anchorX = 0;  // ignored by groups
    group->rotation = 90;
    group->xScale = group->yScale = 2;
    // Scale comes first, then rotation, then the move: (10, 0) becomes (20, 0), then (0, 20), then
    // (100, 120).
    Point p = group->localToContent({10, 0});
    EXPECT_NEAR(p.x, 100, 1e-3);  // clockwise on screen: +x turns to +y
    EXPECT_NEAR(p.y, 120, 1e-3);
    Point back = group->contentToLocal(p);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);

    auto mirrored = display.newRect(group.get(), 0, 0, 10, 10);
    mirrored->xScale = -1;
    // The half size of 5 doubles to 10 around the group's origin at (100, 100). Mirroring swaps
    // the edges, yet the minimum must stay below the maximum.
    expectBounds(mirrored->contentBounds(), 90, 90, 110, 110);
}

TEST_F(DisplayTest, InsertOrderAndRestacking) {
    auto a = display.newRect(stage, 0, 0, 1, 1);
    auto b = display.newRect(stage, 0, 0, 1, 1);
    auto c = display.newRect(nullptr, 0, 0, 1, 1);
    // Indexes count from 0 at the back. The order runs a c b here, then c b a, b c a, b a c, and
    // finally a c b, as the index 99 is cut down to the top place.
    stage->insertAt(1, c);
    EXPECT_EQ(stage->indexOf(c.get()), 1u);
    a->toFront();
    EXPECT_EQ(stage->indexOf(a.get()), 2u);
    b->toBack();
    EXPECT_EQ(stage->indexOf(b.get()), 0u);
    stage->insert(c);  // already a child: moves to the top
    EXPECT_EQ(stage->child(2).get(), c.get());
    EXPECT_EQ(stage->numChildren(), 3u);
    stage->insertAt(99, b);
    EXPECT_EQ(stage->indexOf(b.get()), 2u);
}

TEST_F(DisplayTest, ReparentingKeepsThePlaceOnScreenOrTheLocalPosition) {
    auto from = display.newGroup(stage);
    from->x = 50;
    from->rotation = 30;
    // Equal scale on both axes keeps the conversion exact; unequal scale under a rotation would
    // shear the rectangle, which x, y, rotation and scale alone can't express.
    from->xScale = from->yScale = 1.5f;
    auto to = display.newGroup(stage);
    to->x = -20;
    to->y = 40;
    to->rotation = -45;
    auto rect = display.newRect(from.get(), 10, 20, 30, 40);
    rect->rotation = 10;
    Bounds before = rect->contentBounds();
    // With true, the local values are recomputed for the new parent so that the object stays put
    // on screen. Without it, as below, x and y stay and the object may jump.
    to->insert(rect, true);
    EXPECT_EQ(rect->parent(), to.get());
    Bounds after = rect->contentBounds();
    expectBounds(after, before.xMin, before.yMin, before.xMax, before.yMax);

    float localX = rect->x, localY = rect->y;
    from->insert(rect);  // keeps its local x, y
    EXPECT_FLOAT_EQ(rect->x, localX);
    EXPECT_FLOAT_EQ(rect->y, localY);
    auto plain = display.newRect(to.get(), 5, 6, 1, 1);
    from->insert(plain);
    EXPECT_FLOAT_EQ(plain->x, 5);
    EXPECT_FLOAT_EQ(plain->y, 6);
    // Inserting into one group also takes the object out of its former one, so no child is left
    // here.
    EXPECT_EQ(to->numChildren(), 0u);
}

// Records its own end, to show the order in which a group is emptied.
struct Probe : Rect {
    // The log is held by reference and written in the destructor, so it must outlive the probe.
    Probe(std::string n, std::vector<std::string>& l) : label(std::move(n)), log(l) {}
    ~Probe() override { log.push_back(label); }
    std::string label;
    std::vector<std::string>& log;
};

TEST_F(DisplayTest, ClearEmptiesDepthFirstFromTheLastChild) {
    std::vector<std::string> log;
    auto layer = display.newGroup(stage);
    layer->insert(std::make_shared<Probe>("a", log));
    auto inner = display.newGroup(layer.get());
    inner->insert(std::make_shared<Probe>("b1", log));
    inner->insert(std::make_shared<Probe>("b2", log));
    layer->insert(std::make_shared<Probe>("c", log));
    // A weak handle: it doesn't keep the probe alive, so it can show that clear() really freed it.
    Ref<DisplayObject> a = layer->child(0);
    bool called = false;
    layer->child(0)->setTouchListener([&called](const TouchEvent&) { return called = true; });
    // Drops the test's own hold on the inner group, leaving the tree as its owner.
    inner.reset();
    layer->clear();
    // The last child c goes first, then the inner group's content from its end, then a.
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b2", "b1", "a"}));
    EXPECT_EQ(layer->numChildren(), 0u);
    EXPECT_TRUE(a.expired());
}

TEST_F(DisplayTest, RemovedObjectsAreMarkedAndLoseTheirListenersAndParent) {
    auto layer = display.newGroup(stage);
    auto rect = display.newRect(layer.get(), 0, 0, 10, 10);
    rect->setTouchListener(
        [rect](const TouchEvent&) { return true; });  // holds itself: a cycle until removal
    layer->removeSelf();
    EXPECT_TRUE(layer->isRemoved());
    EXPECT_TRUE(rect->isRemoved());
    // Removing the layer reaches down to its children. Dropping the listener also frees the
    // pointer it captured, which breaks the cycle.
    EXPECT_FALSE(rect->touchListener());
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_EQ(rect->parent(), layer.get());  // a removed group keeps its content
    layer.reset();                           // the group goes; the child held here is left without a parent
    EXPECT_EQ(rect->parent(), nullptr);
    EXPECT_TRUE(rect->isRemoved());
}

TEST_F(DisplayTest, ImagesTakeTheFileSizeOrAPlaceholder) {
    // The files hold no pixel data, so the sizes below can come only from their headers.
    writePng(assets / "images/door.png", 300, 200);
    writeJpeg(assets / "images/bg.jpg", 1440, 726);
    auto door = display.newImage(stage, "images/door.png");
    EXPECT_FALSE(door->missing);
    EXPECT_FLOAT_EQ(door->width, 300);
    EXPECT_FLOAT_EQ(door->height, 200);
    auto bg = display.newImage(stage, "images/bg.jpg");
    EXPECT_FLOAT_EQ(bg->width, 1440);
    EXPECT_FLOAT_EQ(bg->height, 726);
    auto absent = display.newImage(stage, "images/absent.png");
    EXPECT_TRUE(absent->missing);
    EXPECT_FLOAT_EQ(absent->width, placeholderImageSize.width);
    // A size given by the caller wins whether or not the file exists; the missing flag still tells
    // the two cases apart.
    auto sized = display.newImageRect(stage, "images/absent.png", 40, 30);
    EXPECT_TRUE(sized->missing);
    EXPECT_FLOAT_EQ(sized->width, 40);
    auto scaled = display.newImageRect(stage, "images/door.png", 40, 30);
    EXPECT_FALSE(scaled->missing);
    EXPECT_FLOAT_EQ(scaled->height, 30);
}

TEST_F(DisplayTest, ShapesAndGroupSizes) {
    auto poly = display.newPolygon(stage, 100, 100, {0, 0, 40, 0, 40, 20});
    EXPECT_FLOAT_EQ(poly->width, 40);
    EXPECT_FLOAT_EQ(poly->height, 20);
    // Vertices are shifted to centre their 40 by 20 box on the origin, so (0, 0) becomes (-20,
    // -10).
    EXPECT_FLOAT_EQ(poly->vertices[0].x, -20);
    EXPECT_FLOAT_EQ(poly->vertices[0].y, -10);
    expectBounds(poly->contentBounds(), 80, 90, 120, 110);

    auto circle = display.newCircle(stage, 50, 60, 10);
    expectBounds(circle->contentBounds(), 40, 50, 60, 70);

    auto group = display.newGroup(stage);
    display.newRect(group.get(), 0, 0, 20, 10);
    display.newRect(group.get(), 50, 0, 20, 10);
    group->updateSize();
    // The children span -10 to 10 and 40 to 60, so the width is 60 - (-10) = 70.
    EXPECT_FLOAT_EQ(group->width, 70);
    EXPECT_FLOAT_EQ(group->height, 10);
    group->x = 100;
    // The group's origin stays where its children count from, not at the middle of their box: 100
    // - 10 = 90 and 100 + 60 = 160.
    expectBounds(group->contentBounds(), 90, -5, 160, 5);

    auto bent = display.newRect(stage, 0, 0, 10, 10);
    bent->path.x3 = 5;  // bottom-right corner pulled out
    // The path value is an offset from the corner's normal place: 5 + 5 = 10 on the right, while
    // the other edges stay.
    expectBounds(bent->contentBounds(), -5, -5, 10, 5);
}

}  // namespace
}  // namespace platform::testing
