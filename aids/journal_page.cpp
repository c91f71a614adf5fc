#include "aids/journal_page.h"

#include <algorithm>
#include <cmath>

namespace creek {

using platform::Group;
using platform::Point;

namespace {

// Where the centre of the highlight mask walks, one point a frame from the start of a turn: points on the
// path of the turning page's centre, spaced as for a driver at constant speed.
constexpr std::array<Point, highlightPointCount> forwardHighlightPoints = {{
    {1180.00f, 824.00f}, {1179.76f, 821.60f}, {1172.49f, 776.07f}, {1167.40f, 755.01f}, {1163.84f, 742.45f},
    {1158.54f, 725.81f}, {1153.83f, 712.59f}, {1147.82f, 697.24f}, {1141.32f, 682.12f}, {1133.80f, 666.13f},
    {1125.85f, 650.59f}, {1117.23f, 635.04f}, {1108.01f, 619.61f}, {1098.98f, 605.51f}, {1088.34f, 589.97f},
    {1077.38f, 575.03f}, {1065.90f, 560.36f}, {1053.93f, 545.99f}, {1041.60f, 532.07f}, {1028.30f, 517.93f},
    {1015.31f, 504.92f}, {1000.44f, 490.88f}, {985.94f, 477.99f},  {969.98f, 464.64f},  {955.33f, 453.09f},
    {936.64f, 439.25f},  {922.08f, 429.10f},  {901.47f, 415.64f},  {886.37f, 406.40f},  {868.04f, 395.84f},
    {845.79f, 383.93f},  {833.00f, 377.52f},  {813.97f, 368.53f},  {794.56f, 360.01f},  {776.08f, 352.48f},
    {754.12f, 344.24f},  {734.57f, 337.53f},  {713.78f, 331.02f},  {692.22f, 324.92f},  {671.80f, 319.73f},
    {650.46f, 314.92f},  {628.16f, 310.53f},  {608.12f, 307.14f},  {585.97f, 303.98f},  {563.14f, 301.37f},
    {542.01f, 299.53f},  {519.00f, 298.14f},  {496.01f, 297.40f},  {472.05f, 297.30f},  {447.65f, 297.90f},
    {425.00f, 299.11f},  {404.64f, 300.72f},  {377.25f, 303.68f},  {362.80f, 305.62f},  {332.16f, 310.57f},
    {317.49f, 313.36f},  {315.34f, 313.79f},  {311.93f, 314.49f},  {308.43f, 315.22f},  {305.09f, 315.93f},
    {301.63f, 316.68f},  {298.18f, 317.45f},  {294.65f, 318.25f},  {291.41f, 318.99f},  {287.73f, 319.86f},
    {284.59f, 320.61f},
}};

constexpr std::array<Point, highlightPointCount> backwardHighlightPoints = {{
    {-220.00f, 824.00f}, {-219.79f, 821.85f}, {-212.42f, 775.75f}, {-212.08f, 774.20f}, {-207.31f, 754.68f},
    {-203.94f, 742.76f}, {-196.19f, 719.06f}, {-192.99f, 710.33f}, {-186.76f, 694.66f}, {-179.86f, 678.89f},
    {-172.67f, 663.84f}, {-164.67f, 648.38f}, {-155.76f, 632.49f}, {-147.39f, 618.61f}, {-136.72f, 602.12f},
    {-126.55f, 587.46f}, {-115.75f, 572.88f}, {-104.29f, 558.37f}, {-92.17f, 543.96f},  {-80.13f, 530.46f},
    {-67.19f, 516.79f},  {-52.61f, 502.30f},  {-38.39f, 489.01f},  {-23.24f, 475.67f},  {-9.16f, 463.98f},
    {9.67f, 449.29f},    {26.65f, 436.91f},   {43.75f, 425.20f},   {61.00f, 414.10f},   {79.13f, 403.16f},
    {97.36f, 392.86f},   {111.22f, 385.48f},  {130.20f, 375.96f},  {149.38f, 367.01f},  {167.45f, 359.16f},
    {188.65f, 350.64f},  {208.76f, 343.22f},  {228.52f, 336.52f},  {249.85f, 329.94f},  {270.79f, 324.12f},
    {291.32f, 318.99f},  {312.61f, 314.28f},  {333.05f, 310.32f},  {354.77f, 306.69f},  {376.93f, 303.62f},
    {399.38f, 301.12f},  {422.39f, 299.21f},  {445.88f, 297.93f},  {468.73f, 297.32f},  {490.06f, 297.32f},
    {516.26f, 298.07f},  {537.46f, 299.28f},  {559.30f, 301.09f},  {583.31f, 303.75f},  {609.21f, 307.42f},
    {632.66f, 311.46f},  {644.65f, 313.79f},  {648.21f, 314.52f},  {651.56f, 315.22f},  {655.00f, 315.95f},
    {658.47f, 316.70f},  {661.92f, 317.47f},  {665.31f, 318.24f},  {668.77f, 319.04f},  {672.34f, 319.88f},
    {675.70f, 320.68f},
}};

// The side masks' rotation: it follows the turn down to 8 degrees, drops to 3 in one frame and holds there
// until the turn itself comes below 3.
float clampMaskRotation(float rotation) { return rotation > 8 ? rotation : std::min(3.f, rotation); }

}  // namespace

std::string journalPageArt(const std::string& pageId, const std::string& side) {
    return "images/kv_mushroombook_" + pageId + "_" + side + ".jpg";
}

// What sets the two directions apart. A forward turn lifts the right page at its outer edge and lays it on
// the left; a backward turn is its mirror image, with its own art and a last leg at constant speed.
struct PageTurn::Constants {
    float sign;            // +1 forward, -1 backward: the sign of every rotation
    float edge;            // the outer edge where the turn starts
    float firstLegEnd;     // the driver's x after its first, eased, leg
    Ease lastLeg;          // the last 10 units to the spine
    float leafArtAnchorX;  // the back of the turning page hangs from its bottom-left or bottom-right corner
    float revealedArtAnchorX;  // the uncovered art lies right (0) or left (1) of the spine
    const char* revealedMask;
    const char* leafMask;
    const char* shadow;
    const char* shadowMask;
    float shadowAnchorX;  // the shadow's reference point: the middle of its left or right edge
    const char* highlight;
    float highlightAnchorX;  // the highlight's: on its right or left edge, at 0.6 of its height
    Point highlightMaskStart;
    float highlightMaskRotation;
    const std::array<Point, highlightPointCount>& points;
};

namespace {

const PageTurn::Constants forwardTurn{
    .sign = 1,
    .edge = book::rightEdgeX,
    .firstLegEnd = 490,
    .lastLeg = Ease::inOutQuad,
    .leafArtAnchorX = 0,
    .revealedArtAnchorX = 0,
    .revealedMask = "images/pageflip_right_mask.png",
    .leafMask = "images/pageflip_left_mask.png",
    .shadow = "images/pageflip_shadowright.png",
    .shadowMask = "images/pageflip_shadowright_mask.png",
    .shadowAnchorX = 0,
    .highlight = "images/pageflip_highlightright.png",
    .highlightAnchorX = 1,
    .highlightMaskStart = {1180, 824},
    .highlightMaskRotation = 90,
    .points = forwardHighlightPoints,
};

const PageTurn::Constants backwardTurn{
    .sign = -1,
    .edge = book::leftEdgeX,
    .firstLegEnd = 470,
    .lastLeg = Ease::linear,
    .leafArtAnchorX = 1,
    .revealedArtAnchorX = 1,
    .revealedMask = "images/pageflip_left_mask.png",
    .leafMask = "images/pageflip_right_mask.png",
    .shadow = "images/pageflip_shadowleft.png",
    .shadowMask = "images/pageflip_shadowleft_mask.png",
    .shadowAnchorX = 1,
    .highlight = "images/pageflip_highlightleft.png",
    .highlightAnchorX = 0,
    .highlightMaskStart = {-220, 824},
    .highlightMaskRotation = -90,
    .points = backwardHighlightPoints,
};

const PageTurn::Constants& constantsOf(PageTurn::Way way) {
    return way == PageTurn::Way::forward ? forwardTurn : backwardTurn;
}

void setMask(platform::Display& display, Group& group, const char* mask, Point at, float rotation) {
    display.setMask(group, mask);
    group.mask->x = at.x;
    group.mask->y = at.y;
    group.mask->rotation = rotation;
}

}  // namespace

const std::array<Point, highlightPointCount>& PageTurn::highlightPoints(Way way) {
    return constantsOf(way).points;
}

PageTurn::PageTurn(SceneKit& kit, Way way, const std::string& leafArtFile, const std::string& revealedArtFile,
                   std::function<void()> end)
    : kit_(kit), way_(way), end_(std::move(end)) {
    const auto& c = constantsOf(way);
    auto& display = kit.game.engine.display;
    const Point pivot{c.edge, book::bottomY};
    const float pivotRotation = 45 * c.sign;
    hold_ = kit.hold();

    leaf = display.newGroup();
    leafArt = display.newImageRect(leaf.get(), leafArtFile, book::pageSize.width, book::pageSize.height);
    SceneKit::anchor(*leafArt, c.leafArtAnchorX, 1, {0, 0});
    leafLayer = display.newGroup();
    leafLayer->insert(leaf);

    revealed = display.newGroup();
    revealedArt =
        display.newImageRect(revealed.get(), revealedArtFile, book::pageSize.width, book::pageSize.height);
    SceneKit::anchor(*revealedArt, c.revealedArtAnchorX, 1, {book::spineX, book::bottomY});

    shadowLayer = display.newGroup();
    shadow = display.newImage(shadowLayer.get(), c.shadow);
    SceneKit::anchor(*shadow, c.shadowAnchorX, 0.5f, pivot);
    shadow->yScale = 1.5f;
    shadow->rotation = pivotRotation;

    layer = display.newGroup();
    layer->name = "pageTurn";
    layer->insert(revealed);
    layer->insert(shadowLayer);
    layer->insert(leafLayer);

    leaf->x = pivot.x;
    leaf->y = pivot.y;
    leaf->rotation = 90 * c.sign;

    setMask(display, *shadowLayer, c.shadowMask, sceneCentre, 0);
    setMask(display, *revealed, c.revealedMask, pivot, pivotRotation);
    setMask(display, *leafLayer, c.leafMask, pivot, pivotRotation);

    highlightLayer = display.newGroup(layer.get());
    highlight = display.newImage(highlightLayer.get(), c.highlight);
    SceneKit::anchor(*highlight, c.highlightAnchorX, 0.6f, pivot);
    highlight->yScale = 2;
    highlight->rotation = pivotRotation;
    setMask(display, *highlightLayer, "images/pageflip_highlight_mask.png", c.highlightMaskStart,
            c.highlightMaskRotation);

    driver = display.newRect(layer.get(), pivot.x, pivot.y, 1, 1);
    driver->isVisible = false;

    turning_ = true;
    kit.to(driver, {{Prop::x, c.firstLegEnd}}, {.time = 900, .ease = Ease::outQuad});
    kit.to(driver, {{Prop::x, book::spineX}},
           {.time = 150, .delay = 900, .ease = c.lastLeg, .onComplete = [this] { finish(); }});
    listener_ = kit.game.engine.frames.add(
        [this](double) { way_ == Way::forward ? animatePageTurnNext() : animatePageTurnPrev(); },
        kit.scene.owner);

    kit.view().insert(layer);
    setMask(display, *layer, "images/journalgroupmask.png", sceneCentre, 0);
}

PageTurn::~PageTurn() {
    if (listener_) kit_.game.engine.frames.remove(listener_);
}

void PageTurn::animatePageTurnNext() {
    if (turning_) step(forwardTurn);
}

void PageTurn::animatePageTurnPrev() {
    if (turning_) step(backwardTurn);
}

void PageTurn::step(const Constants& c) {
    const float x = driver->x;
    // t runs from 1 at the outer edge to 0 at the spine; f is the same with the offset from the spine cut to
    // whole units first, so that shadow and highlight change in steps of 1/394.
    const float t = c.sign * (x - book::spineX) / book::pageWidth;
    const float f = std::floor(x - book::spineX) / (c.sign * book::pageWidth);
    const float maskRotation = c.sign * clampMaskRotation(45 * t);
    const float foldRotation = c.sign * 45 * t;

    revealed->mask->x = x;
    revealed->mask->rotation = maskRotation;

    leafArt->x = x - c.edge;
    leaf->x = x;
    leaf->rotation = c.sign * 90 * t;

    leafLayer->mask->x = x;
    leafLayer->mask->rotation = maskRotation;

    shadow->x = x;
    shadow->rotation = foldRotation;
    shadow->alpha = std::clamp(2 * f, 0.f, 1.f);
    shadow->xScale = std::max(0.1f, 2 * f);

    highlight->x = x;
    highlight->rotation = foldRotation;
    highlight->alpha = std::clamp(f / 0.3f, 0.f, 1.f);
    highlight->xScale = std::max(0.1f, 1.5f - f);

    const auto& point = c.points[highlightIndex_ - 1];
    highlightLayer->mask->x = point.x;
    highlightLayer->mask->y = point.y;
    highlightLayer->mask->rotation = leaf->rotation;
    highlightIndex_ = std::min(highlightIndex_ + 1, highlightPointCount);
}

void PageTurn::finish() {
    // busy goes first, so that the scene manager accepts the change that follows.
    hold_();
    turning_ = false;
    kit_.game.engine.frames.remove(listener_);
    listener_ = 0;
    end_();
}

// ---- The spread

JournalPage::JournalPage(Game& game, int number) : KitScene(game), pageId_("page" + std::to_string(number)) {}

void JournalPage::build(SceneKit& kit) {
    kit.background("images/journal_bg.jpg", {1136, 726});
    auto left = kit.image(journalPageArt(pageId_, "left"), {}, book::pageSize);
    SceneKit::anchor(*left, 1, 1, {book::spineX, book::bottomY});
    auto right = kit.image(journalPageArt(pageId_, "right"), {}, book::pageSize);
    SceneKit::anchor(*right, 0, 1, {book::spineX, book::bottomY});
    buildOverlays(kit);
}

std::string JournalPage::revealedRightArt(const std::string& pageId) const {
    return journalPageArt(pageId, "right");
}

void JournalPage::goToNextJournalPage(const std::string& pageId) {
    turn(PageTurn::Way::forward, journalPageArt(pageId, "left"), revealedRightArt(pageId));
}

void JournalPage::goToPrevJournalPage(const std::string& pageId) {
    turn(PageTurn::Way::backward, journalPageArt(pageId, "right"), journalPageArt(pageId, "left"));
}

void JournalPage::turn(PageTurn::Way way, const std::string& leafArt, const std::string& revealedArt) {
    if (turn_) return;  // a page plays one turn; the next page's scene plays the next
    turn_ = std::make_unique<PageTurn>(kit, way, leafArt, revealedArt, [this] {
        const int page = journalPageNumber(game);
        if (page < 1 || page > game.unlockedJournalPages.size()) return;
        game.director.changeScene("journal_" + game.unlockedJournalPages[page]);
    });
}

}  // namespace creek
