// Pictures drawn off screen and read back pixel by pixel.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <optional>

#include "platform/sdl/placeholder_plan.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform {
namespace {

constexpr Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, black{0, 0, 0, 1}, white{1, 1, 1, 1};

// Writes a PNG whose pixel (x, y) is paint(x, y).
void writeImage(const std::filesystem::path& file, int w, int h,
                const std::function<Color(int, int)>& paint) {
    std::filesystem::create_directories(file.parent_path());
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color c = paint(x, y);
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
            p[0] = static_cast<Uint8>(c.r * 255), p[1] = static_cast<Uint8>(c.g * 255);
            p[2] = static_cast<Uint8>(c.b * 255), p[3] = static_cast<Uint8>(c.a * 255);
        }
    }
    ASSERT_EQ(IMG_SavePNG(s.get(), file.string().c_str()), 0);
}

class RenderTest : public ::testing::Test {
  protected:
    static std::filesystem::path assets() {
        static const std::filesystem::path dir = [] {
            auto d =
                std::filesystem::temp_directory_path() / ("creek_sdl_render_" + std::to_string(getpid()));
            auto solid = [](Color c) { return [c](int, int) { return c; }; };
            writeImage(d / "red.png", 100, 100, solid(red));
            writeImage(d / "white.png", 100, 100, solid(white));
            writeImage(d / "halves.png", 100, 100, [](int x, int) { return x < 50 ? red : blue; });
            writeImage(d / "mask_left.png", 100, 100, [](int x, int) { return x < 50 ? white : black; });
            writeImage(d / "mask_top.png", 100, 100, [](int, int y) { return y < 50 ? white : black; });
            SurfacePtr blueJpeg(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 24, SDL_PIXELFORMAT_RGB24));
            SDL_FillRect(blueJpeg.get(), nullptr, SDL_MapRGB(blueJpeg->format, 0, 0, 255));
            IMG_SaveJPG(blueJpeg.get(), (d / "blue.jpg").string().c_str(), 95);
            return d;
        }();
        return dir;
    }

    RenderTest() : images(assets()), off(images, {200, 200}), display(images, off.text()) {}
    void SetUp() override {
        ASSERT_TRUE(off.ok()) << "no off-screen renderer";
        // The software renderer cannot mask or screen-blend: Mesa's EGL and GL drivers are needed.
        ASSERT_TRUE(off.renderer().fullBlending()) << "no OpenGL renderer off screen";
    }

    // Renders the tree and returns the pixel at (x, y).
    Color at(int x, int y) {
        if (!frame) frame = off.render(*root);
        return pixelAt(*frame, x, y);
    }
    void redraw() { frame.reset(); }

    Ptr<Image> image(const std::string& file, float x, float y, Group* parent = nullptr) {
        auto img = display.newImage(parent ? parent : root.get(), file);
        img->x = x;
        img->y = y;
        return img;
    }

    ImageLibrary images;
    OffscreenRenderer off;
    Display display;
    Ptr<Group> root = Group::create();
    SurfacePtr frame;
};

::testing::AssertionResult sameColor(Color a, Color e) {
    auto near = [](float x, float y) { return std::fabs(x - y) <= 0.02f; };
    if (near(a.r, e.r) && near(a.g, e.g) && near(a.b, e.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << a.r << ", " << a.g << ", " << a.b << "), expected ("
                                         << e.r << ", " << e.g << ", " << e.b << ")";
}
#define EXPECT_COLOR(actual, expected) EXPECT_TRUE(sameColor((actual), (expected)))

TEST_F(RenderTest, AMaskShowsOnlyItsLightPart) {
    auto group = display.newGroup(root.get());
    group->x = group->y = 100;
    image("red.png", 0, 0, group.get());
    display.setMask(*group, "mask_left.png");
    EXPECT_COLOR(at(70, 100), red);
    EXPECT_COLOR(at(130, 100), black);

    // Moved with the object's local space, and nothing shows beyond the mask's picture.
    group->mask->x = 50;
    redraw();
    EXPECT_COLOR(at(70, 100), black);  // outside the mask picture, which now starts at x = 100
    EXPECT_COLOR(at(120, 100), red);

    // Turned 45 degrees: the light half-plane turns with it, and beyond its picture nothing shows.
    group->mask->x = 0;
    group->mask->rotation = 45;
    redraw();
    EXPECT_COLOR(at(75, 75), red);
    EXPECT_COLOR(at(125, 125), black);
    EXPECT_COLOR(at(52, 52), black);

    // A missing mask file shows everything.
    auto other = display.newImage(root.get(), "red.png");
    other->x = other->y = 100;
    display.setMask(*other, "no_such_mask.png");
    redraw();
    EXPECT_COLOR(at(60, 60), red);
}

TEST_F(RenderTest, NestedMasksShowOnlyWhereBothAreLight) {
    auto outer = display.newGroup(root.get());
    outer->x = outer->y = 100;
    display.setMask(*outer, "mask_top.png");
    auto inner = display.newGroup(outer.get());
    display.setMask(*inner, "mask_left.png");
    image("red.png", 0, 0, inner.get());
    EXPECT_COLOR(at(75, 75), red);
    EXPECT_COLOR(at(125, 75), black);
    EXPECT_COLOR(at(75, 125), black);
    EXPECT_COLOR(at(125, 125), black);
}

TEST_F(RenderTest, ACornerOffsetQuadCoversItsTrapezoidWithoutAKink) {
    auto img = image("halves.png", 100, 100);  // 50..150; top corners pulled in by 30 each
    img->path.x1 = 30;
    img->path.x4 = -30;
    EXPECT_COLOR(at(55, 148), red);  // bottom corners stay
    EXPECT_COLOR(at(145, 148), blue);
    EXPECT_COLOR(at(60, 55), black);  // top corners moved in
    EXPECT_COLOR(at(140, 55), black);
    EXPECT_COLOR(at(85, 55), red);
    // The red/blue border runs straight down the middle on every row (two plain triangles would bend it).
    for (int y = 55; y <= 145; y += 15) {
        EXPECT_COLOR(at(97, y), red) << "row " << y;
        EXPECT_COLOR(at(103, y), blue) << "row " << y;
    }
}

TEST_F(RenderTest, NestedTransformsRotateAndMirror) {
    auto group = display.newGroup(root.get());
    group->x = group->y = 100;
    group->rotation = 90;  // clockwise: the child's +x points down
    auto img = image("halves.png", 0, 0, group.get());
    img->width = img->height = 40;
    img->x = 50;
    img->xScale = -1;  // mirrored: blue half first along its x
    EXPECT_COLOR(at(100, 140), blue);
    EXPECT_COLOR(at(100, 160), red);
    EXPECT_COLOR(at(100, 100), black);
}

TEST_F(RenderTest, AdditiveAndScreenBlending) {
    auto base = display.newRect(root.get(), 100, 100, 200, 200);
    base->tint = {0.5f, 0.5f, 0, 1};
    auto add = display.newRect(root.get(), 50, 100, 100, 200);
    add->tint = {0.25f, 0, 0.5f, 1};
    add->blendMode = BlendMode::additive;
    auto screen = image("white.png", 150, 100);
    screen->width = 100;
    screen->height = 200;
    screen->tint = {0.5f, 0.5f, 0.5f, 1};
    screen->blendMode = BlendMode::screen;
    EXPECT_COLOR(at(50, 100), (Color{0.75f, 0.5f, 0.5f, 1}));
    EXPECT_COLOR(at(150, 100), (Color{0.75f, 0.75f, 0.5f, 1}));  // 1 - (1 - a)(1 - b)
}

TEST_F(RenderTest, TintMultipliesTheColour) {
    auto img = image("white.png", 100, 100);
    img->tint = {1, 0.5f, 0.25f, 1};
    EXPECT_COLOR(at(100, 100), (Color{1, 0.5f, 0.25f, 1}));
    img->tint.a = 0.5f;
    redraw();
    EXPECT_COLOR(at(100, 100), (Color{0.5f, 0.25f, 0.125f, 1}));
}

TEST_F(RenderTest, GroupAlphaFadesTheGroupAsOnePicture) {
    auto group = display.newGroup(root.get());
    group->alpha = 0.5f;
    image("red.png", 80, 100, group.get());
    image("white.png", 120, 100, group.get())->tint = blue;
    EXPECT_COLOR(at(40, 100), (Color{0.5f, 0, 0, 1}));
    EXPECT_COLOR(at(100, 100), (Color{0, 0, 0.5f, 1}));  // no red through the blue on top
    // A group of one picture is simply faded.
    group->children().back()->removeSelf();
    redraw();
    EXPECT_COLOR(at(100, 100), (Color{0.5f, 0, 0, 1}));
}

TEST_F(RenderTest, LinearWipeRevealsFromTheSideOppositeItsDirection) {
    auto img = image("white.png", 100, 100);
    img->filter.kind = FilterKind::linearWipe;
    img->filter.directionX = 0;
    img->filter.directionY = -1;  // upwards
    img->filter.progress = 0.5f;
    EXPECT_COLOR(at(100, 140), white);
    EXPECT_COLOR(at(100, 60), black);
    img->filter.progress = 0;
    redraw();
    EXPECT_COLOR(at(100, 140), black);
}

TEST_F(RenderTest, SnapshotsRedrawOnlyWhenInvalidated) {
    auto snap = display.newSnapshot(root.get(), 100, 100);
    snap->x = snap->y = 100;
    auto inside = image("white.png", 0, 0, snap->group.get());
    inside->tint = red;
    EXPECT_COLOR(at(100, 100), red);
    inside->tint = blue;
    redraw();
    EXPECT_COLOR(at(100, 100), red);
    snap->invalidate();
    redraw();
    EXPECT_COLOR(at(100, 100), blue);
}

// A new scene's pictures are decoded side by side before its first frame: each still lands where it is
// drawn, inside a snapshot too, and one hidden when the frame is drawn is decoded when it shows.
TEST_F(RenderTest, PicturesDecodedTogetherEachDrawWhereTheyStand) {
    auto left = image("halves.png", 50, 50);
    auto snap = display.newSnapshot(root.get(), 100, 100);
    snap->x = 150;
    snap->y = 50;
    image("white.png", 0, 0, snap->group.get());
    image("red.png", 50, 150);
    auto hidden = image("mask_top.png", 150, 150);
    hidden->isVisible = false;
    display.newImage(root.get(), "no_such_picture.png")->isVisible = false;
    EXPECT_COLOR(at(20, 50), red);
    EXPECT_COLOR(at(80, 50), blue);
    EXPECT_COLOR(at(150, 50), white);
    EXPECT_COLOR(at(50, 150), red);
    EXPECT_COLOR(at(150, 120), black);
    hidden->isVisible = true;
    redraw();
    EXPECT_COLOR(at(150, 120), white);
    EXPECT_COLOR(at(150, 180), black);
}

// A picture without transparency (a JPEG background) drawn whole covers what lies beneath; seen through,
// tinted see-through, added, faded with its group or wiped away, it still lets it show.
TEST_F(RenderTest, AnOpaquePictureCoversWhatLiesBeneathUnlessSeenThrough) {
    const Color purple{0.5f, 0, 0.5f, 1};
    struct Case {
        const char* name;
        std::function<void(Image&, Group&)> setUp;
        Color expected;  // at (100, 70), in the upper half of both pictures
    };
    const Case cases[] = {
        {"whole", [](Image&, Group&) {}, blue},
        {"half seen", [](Image& img, Group&) { img.alpha = 0.5f; }, purple},
        {"tinted half seen",
         [](Image& img, Group&) {
             img.tint = {1, 1, 1, 0.5f};
         },
         purple},
        {"added", [](Image& img, Group&) { img.blendMode = BlendMode::additive; }, Color{1, 0, 1, 1}},
        {"in a faded group", [](Image&, Group& group) { group.alpha = 0.5f; }, purple},
        {"its upper half wiped away",
         [](Image& img, Group&) {
             img.filter = {
                 .kind = FilterKind::linearWipe, .directionX = 0, .directionY = -1, .progress = 0.5f};
         },
         red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root = Group::create();
        image("red.png", 100, 100);
        auto group = display.newGroup(root.get());
        auto picture = image("blue.jpg", 100, 100, group.get());
        c.setUp(*picture, *group);
        redraw();
        EXPECT_COLOR(at(100, 70), c.expected);
        EXPECT_COLOR(at(100, 40), black);  // nothing beyond the pictures
    }
}

// Real art keeps colour in its transparent pixels and has soft edges: drawn over red, each pixel is the
// straight-alpha composite of the picture over red (no light box, no bright rim).
TEST_F(RenderTest, SeeThroughPixelsBlendByTheirAlpha) {
    auto byte = [](float v) { return static_cast<int>(static_cast<Uint8>(v * 255)); };
    // Transparent green on the left; a yellowish ramp from transparent to opaque on the right.
    auto paint = [](int x, int) {
        if (x < 40) return Color{0, 1, 0, 0};
        return Color{1, 0.8f, 0.15f, std::min(1.f, static_cast<float>(x - 40) / 59)};
    };
    writeImage(assets() / "soft_edge.png", 100, 100, paint);
    image("red.png", 100, 100);
    image("soft_edge.png", 100, 100);
    for (int x = 50; x < 150; ++x) {
        SCOPED_TRACE(x);
        const Color c = paint(x - 50, 0);
        const float a = static_cast<float>(byte(c.a)) / 255;
        const int expected[] = {static_cast<int>(std::lround(byte(c.r) * a + 255 * (1 - a))),
                                static_cast<int>(std::lround(byte(c.g) * a)),
                                static_cast<int>(std::lround(byte(c.b) * a))};
        const Color got = at(x, 100);
        const int drawn[] = {byte(got.r + 0.001f), byte(got.g + 0.001f), byte(got.b + 0.001f)};
        for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(drawn[k] - expected[k]), 1) << "channel " << k;
    }
}

TEST_F(RenderTest, MissingArtIsALabelledPlaceholderOfItsSize) {
    auto img = display.newImageRect(root.get(), "images/nowhere_to_be_found.png", 120, 80);
    img->x = img->y = 100;
    Color fill = at(45, 65);
    EXPECT_GT(fill.r + fill.g + fill.b, 0.3f);
    EXPECT_COLOR(at(35, 100), black);  // outside its 120 x 80
    // The file name is written across the middle: some pixels there differ from the fill.
    int ink = 0;
    for (int x = 50; x < 150; ++x) {
        Color c = at(x, 100);
        ink += std::fabs(c.r - fill.r) + std::fabs(c.g - fill.g) + std::fabs(c.b - fill.b) > 0.3f;
    }
    EXPECT_GT(ink, 5);
}

// A transparent take spot whose art is missing is drawn as its placeholder, saying what waits there; with
// its art present, or with nothing waiting, a transparent image stays unseen.
TEST_F(RenderTest, ATransparentMissingImageShowsWhatWaitsThere) {
    struct Case {
        const char* file;
        const char* waiting;
        bool drawn;
    } cases[] = {{"images/nowhere_to_be_found.png", "can of cat food", true},
                 {"images/nowhere_to_be_found.png", "", false},
                 {"red.png", "can of cat food", false}};
    for (const auto& c : cases) {
        root = Group::create();
        auto img = display.newImageRect(root.get(), c.file, 120, 80);
        img->x = img->y = 100;
        img->alpha = 0;
        img->waitingLabel = c.waiting;
        redraw();
        int lit = 0;
        for (int x = 40; x < 160; ++x) lit += at(x, 61).r + at(x, 61).g + at(x, 61).b > 0.2f;  // its top edge
        for (int x = 50; x < 150; ++x) lit += at(x, 100).r + at(x, 100).g + at(x, 100).b > 0.2f;  // the label
        EXPECT_EQ(lit > 20, c.drawn) << c.file << " \"" << c.waiting << "\"";
        EXPECT_EQ(img->alpha, 0);
    }
}

// A placeholder reaching into the picture from beyond its edge is drawn where it shows, on the frame and in a
// see-through group's layer alike (one wholly beyond the edge, a parked control, is left out with its label).
TEST_F(RenderTest, APlaceholderPartlyBeyondTheEdgeIsDrawnWhereItShows) {
    for (bool layered : {false, true}) {
        root = Group::create();
        auto group = display.newGroup(root.get());
        group->x = 150;
        group->y = 100;
        if (layered) {  // two pieces, seen through: drawn as one layer cut to the picture
            group->alpha = 0.9f;
            display.newRect(group.get(), 0, 0, 10, 10);
        }
        auto img = display.newImageRect(group.get(), "images/nowhere_to_be_found.png", 120, 80);
        img->x = 90;  // 180 to 300 across: its left sixth shows
        redraw();
        const Color fill = at(190, 100);
        EXPECT_GT(fill.r + fill.g + fill.b, 0.3f) << (layered ? "in a layer" : "on the frame");
    }
}

// A placeholder is a diagram of the missing art: a frame, a light fill and a label, so that what lies beneath
// shows through; an additive or screen-blended one is a frame only, leaving the picture beneath as it is.
TEST_F(RenderTest, PlaceholdersLeaveWhatLiesBeneathInSight) {
    auto beneath = display.newRect(root.get(), 100, 100, 200, 200);
    beneath->tint = {0.5f, 0.5f, 0.5f, 1};
    auto cover = display.newImageRect(root.get(), "images/nowhere_to_be_found.png", 80, 160);
    cover->x = 50;
    cover->y = 100;
    auto light = display.newImageRect(root.get(), "images/nowhere_either.png", 80, 160);
    light->x = 150;
    light->y = 100;
    light->blendMode = BlendMode::additive;

    const Color seen = at(50, 40);              // inside the cover, away from its label
    EXPECT_GT(seen.r + seen.g + seen.b, 1.0f);  // mostly the grey beneath, lightly tinted
    EXPECT_LT(std::fabs(seen.r - 0.5f) + std::fabs(seen.g - 0.5f) + std::fabs(seen.b - 0.5f), 0.6f);
    EXPECT_COLOR(at(150, 40), (Color{0.5f, 0.5f, 0.5f, 1}));  // additive: untouched inside its frame
    const Color frame = at(150, 21);                          // its frame, two pixels wide at the top
    EXPECT_GT(std::fabs(frame.r - 0.5f) + std::fabs(frame.g - 0.5f) + std::fabs(frame.b - 0.5f), 0.1f);
}

TEST_F(RenderTest, TextIsDrawnInItsTint) {
    auto text = display.newText(root.get(), "Hello", 100, 100, "default", 40);
    text->tint = {0, 1, 0, 1};
    int green = 0;
    for (int x = 40; x < 160; ++x) green += at(x, 100).g > 0.5f && at(x, 100).r < 0.2f;
    EXPECT_GT(green, 5);
}

// Byte for byte (within `area` when given): a kept layer must draw exactly what a fresh one does.
::testing::AssertionResult samePixels(const SDL_Surface* a, const SDL_Surface* b,
                                      std::optional<SDL_Rect> area = std::nullopt) {
    if (!a || !b) return ::testing::AssertionFailure() << "no picture";
    if (a->w != b->w || a->h != b->h) return ::testing::AssertionFailure() << "sizes differ";
    const SDL_Rect r = area.value_or(SDL_Rect{0, 0, a->w, a->h});
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const auto* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch + 4 * x;
            const auto* q = static_cast<const Uint8*>(b->pixels) + y * b->pitch + 4 * x;
            if (std::equal(p, p + 4, q)) continue;
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") differs: (" << int(p[0]) << ", " << int(p[1]) << ", "
                   << int(p[2]) << ") against (" << int(q[0]) << ", " << int(q[1]) << ", " << int(q[2])
                   << ")";
        }
    return ::testing::AssertionSuccess();
}

// Text drawn on an overlay's placeholder gets a patch beneath it that contrasts with its ink, while the rest
// of the overlay stays see-through; a placeholder that lies on nothing (a background) takes the colour whole.
TEST_F(RenderTest, TextOnAPlaceholderStandsOutFromIt) {
    for (const bool onGrey : {true, false}) {
        SCOPED_TRACE(onGrey ? "an overlay on grey" : "a background");
        root = Group::create();
        if (onGrey) display.newRect(root.get(), 100, 100, 200, 200)->tint = {0.5f, 0.5f, 0.5f, 1};
        display.newImageRect(root.get(), "images/nowhere_to_be_found.png", 180, 180)->x = 100;
        root->children().back()->y = 100;
        auto text = display.newText(root.get(), "Readable", 100, 40, "default", 24);
        text->tint = white;
        redraw();
        const Bounds box = text->contentBounds();
        const Color ground = at(static_cast<int>(box.xMin) + 1, static_cast<int>(box.yMin) + 1);
        EXPECT_GE(contrastRatio(ground, white), 4.5f);
        // Well below the text, the overlay still shows the grey beneath through its light fill.
        const Color below = at(100, 150);
        if (onGrey)
            EXPECT_LT(std::fabs(below.r - 0.5f) + std::fabs(below.g - 0.5f) + std::fabs(below.b - 0.5f),
                      0.6f);
        else
            EXPECT_COLOR(below, ground);
    }
}

// Mirrored, a placeholder's label still reads from left to right: the picture is its unmirrored twin's.
TEST_F(RenderTest, AMirroredPlaceholderReadsTheRightWayRound) {
    auto arrow = display.newImageRect(root.get(), "images/nowhere_to_be_found.png", 120, 60);
    arrow->x = arrow->y = 100;
    arrow->placeholderLabel = "Back";
    SurfacePtr upright = off.render(*root);
    arrow->xScale = -1;
    SurfacePtr mirrored = off.render(*root);
    EXPECT_TRUE(samePixels(mirrored.get(), upright.get()));
}

// Where placeholders overlap and text lies on them, each label keeps clear: of the game's text, of the labels
// above it and of a JPEG's placeholder above it (the picture would hide it); the same words already said
// over it are not said again.
TEST_F(RenderTest, PlaceholderLabelsKeepClearOfTextAndOfEachOther) {
    const auto artOf = [](const DisplayObject& obj) -> std::optional<PlaceholderArt> {
        const auto* image = dynamic_cast<const Image*>(&obj);
        if (!image || !image->missing) return std::nullopt;
        return PlaceholderArt{image->file,
                              image->placeholderLabel.empty() ? image->file : image->placeholderLabel};
    };
    const auto labelSize = [](const std::string&) { return std::optional<Size>(Size{40, 10}); };
    auto placeholder = [&](const std::string& file, Point centre, Size size, const std::string& label = "") {
        auto image = display.newImageRect(root.get(), file, size.width, size.height);
        image->x = centre.x;
        image->y = centre.y;
        image->placeholderLabel = label;
        return image;
    };
    auto labelOn = [](const PlaceholderPlan& plan, const Image& image) {
        const PlaceholderLook* look = plan.find(image);
        if (!look || !look->labelShown) return std::optional<Bounds>();
        const Affine m = image.contentTransform();
        const Point a = m.apply({look->label.xMin, look->label.yMin}),
                    b = m.apply({look->label.xMax, look->label.yMax});
        return std::optional(
            Bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    };
    auto apart = [](const Bounds& a, const Bounds& b) {
        return a.xMax <= b.xMin || b.xMax <= a.xMin || a.yMax <= b.yMin || b.yMax <= a.yMin;
    };

    auto satchel = placeholder("images/satchel.png", {100, 100}, {120, 120});
    auto button = placeholder("images/map_button.png", {100, 100}, {80, 80});
    auto name = display.newText(root.get(), "hatchet", 100, 150, "default", 12);
    PlaceholderPlan plan;
    plan.plan(*root, artOf, labelSize);
    const auto satchelLabel = labelOn(plan, *satchel), buttonLabel = labelOn(plan, *button);
    ASSERT_TRUE(satchelLabel && buttonLabel);
    EXPECT_NEAR((buttonLabel->xMin + buttonLabel->xMax) / 2, 100, 0.01f);  // the top one keeps the middle
    EXPECT_TRUE(apart(*satchelLabel, *buttonLabel));
    EXPECT_TRUE(apart(*satchelLabel, name->contentBounds()));

    // An over picture with the same words on its up picture: said once, by the one on top.
    auto up = placeholder("images/start_btn_up.png", {100, 40}, {100, 40}, "Start");
    auto over = placeholder("images/start_btn_over.png", {100, 40}, {100, 40}, "Start");
    // The bar's JPEG drawn over a part of the scene hides the labels there.
    auto water = placeholder("images/water.png", {100, 185}, {100, 20});
    placeholder("images/bar.jpg", {100, 185}, {200, 30});
    plan.plan(*root, artOf, labelSize);
    EXPECT_TRUE(labelOn(plan, *over));
    EXPECT_FALSE(labelOn(plan, *up));
    EXPECT_FALSE(labelOn(plan, *water));
}

// A missing sheet's placeholder shows its frame in its label: the next frame draws the label again, not the
// whole placeholder (a mark put into the kept frame at its corner stays), and once each label has been made.
TEST_F(RenderTest, AMissingSheetsNextFrameDrawsOnlyItsLabelAgain) {
    auto sheet = display.newImageSheet("images/no_such_sheet.png", 180, 180, 4);
    auto sprite = display.newSprite(root.get(), sheet, {{.name = "all", .start = 1, .count = 4}});
    sprite->x = sprite->y = 100;
    sprite->setSequence("all");
    for (int frame : {1, 2, 1}) {
        sprite->setFrame(frame);
        off.render(*root);
    }
    SDL_Renderer* r = off.renderer().sdl();
    SDL_SetRenderTarget(r, off.renderer().frame());
    SDL_SetRenderDrawColor(r, 255, 0, 255, 255);
    const SDL_Rect mark{20, 20, 4, 4};  // inside the placeholder, far from its label
    SDL_RenderFillRect(r, &mark);
    SDL_SetRenderTarget(r, nullptr);
    sprite->setFrame(2);
    SurfacePtr kept = off.render(*root);
    ASSERT_TRUE(kept);
    EXPECT_COLOR(pixelAt(*kept, 21, 21), (Color{1, 0, 1, 1}));
    OffscreenRenderer other(images, {200, 200});
    EXPECT_TRUE(samePixels(kept.get(), other.render(*root).get(), SDL_Rect{40, 60, 120, 80}));  // the label
}

// Masked groups (upright and turned), a see-through group holding a masked one: every kind of kept layer.
class KeptLayerTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        upright = display.newGroup(root.get());
        upright->x = upright->y = 60;
        image("halves.png", 0, 0, upright.get());
        display.setMask(*upright, "mask_left.png");
        turned = display.newGroup(root.get());
        turned->x = 150, turned->y = 60;
        inside = image("white.png", 0, 10, turned.get());
        inside->tint = blue;
        display.setMask(*turned, "mask_top.png");
        turned->mask->rotation = 30;
        faded = display.newGroup(root.get());
        faded->x = 100, faded->y = 150;
        faded->alpha = 0.6f;
        image("red.png", -20, 0, faded.get());
        nested = display.newGroup(faded.get());
        nested->x = 20;
        image("halves.png", 0, 0, nested.get());
        display.setMask(*nested, "mask_top.png");
    }
    SurfacePtr fresh(Size size = {200, 200}) {
        OffscreenRenderer other(images, size);
        return other.render(*root);
    }
    Ptr<Group> upright, turned, faded, nested;
    Ptr<Image> inside;
};

TEST_F(KeptLayerTest, UnchangedLayersAreNotDrawnAgain) {
    SurfacePtr first = off.render(*root);
    const auto drawn = off.renderer().layersDrawn();
    EXPECT_GE(drawn, 4u);
    SurfacePtr second = off.render(*root);
    EXPECT_EQ(off.renderer().layersDrawn(), drawn);
    EXPECT_TRUE(samePixels(second.get(), first.get()));
    // Fading a layered group composites its kept layer more faintly.
    faded->alpha = 0.3f;
    SurfacePtr fading = off.render(*root);
    EXPECT_EQ(off.renderer().layersDrawn(), drawn);
    EXPECT_TRUE(samePixels(fading.get(), fresh().get()));
}

TEST_F(KeptLayerTest, AChangeInsideDrawsWhatAFreshLayerDraws) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"tint inside a masked group", [&] { inside->tint = red; }},
        {"a picture moved inside", [&] { inside->x = 15; }},
        {"the mask moved", [&] { upright->mask->x = 10; }},
        {"a nested masked group changed", [&] { nested->children().front()->rotation = 20; }},
        {"a child added", [&] { image("red.png", 10, -10, nested.get())->xScale = 0.3f; }},
        {"the order of children", [&] { nested->toBack(); }},
        {"a picture brought in front of the one it overlaps", [&] { faded->children().front()->toFront(); }},
        {"a child hidden", [&] { nested->children().front()->isVisible = false; }},
        {"a child removed", [&] { nested->children().front()->removeSelf(); }},
    };
    off.render(*root);
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const auto drawn = off.renderer().layersDrawn();
        change();
        SurfacePtr kept = off.render(*root);
        EXPECT_GT(off.renderer().layersDrawn(), drawn);
        EXPECT_TRUE(samePixels(kept.get(), fresh().get()));
    }
}

// A layer that only moves (a slide) is moved, not drawn again: exactly by whole pixels, even out past the
// edge and back; by a fraction, to the nearest pixel while it moves and drawn again where it comes to rest.
TEST_F(KeptLayerTest, AMovedLayerIsMovedNotDrawnAgain) {
    off.render(*root);
    const auto drawn = off.renderer().layersDrawn();
    for (float x : {-20.f, 60.f, 67.f}) {
        SCOPED_TRACE(x);
        upright->x = x;
        turned->y += 10;
        faded->x -= 3;
        SurfacePtr kept = off.render(*root);
        EXPECT_EQ(off.renderer().layersDrawn(), drawn);
        EXPECT_TRUE(samePixels(kept.get(), fresh().get()));
    }
    turned->x += 3.4f;
    off.render(*root);
    EXPECT_EQ(off.renderer().layersDrawn(), drawn);
    EXPECT_FALSE(off.renderer().settled());
    SurfacePtr atRest = off.render(*root);
    EXPECT_EQ(off.renderer().layersDrawn(), drawn + 1);
    EXPECT_TRUE(off.renderer().settled());
    EXPECT_TRUE(samePixels(atRest.get(), fresh().get()));
}

// A small change draws only its part of the frame again: a mark put into the kept frame elsewhere stays.
TEST_F(KeptLayerTest, OnlyTheChangedPartOfTheFrameIsDrawnAgain) {
    off.render(*root);
    SDL_Renderer* r = off.renderer().sdl();
    SDL_SetRenderTarget(r, off.renderer().frame());
    SDL_SetRenderDrawColor(r, 255, 0, 255, 255);
    const SDL_Rect mark{2, 194, 4, 4};  // where nothing is drawn
    SDL_RenderFillRect(r, &mark);
    SDL_SetRenderTarget(r, nullptr);
    inside->tint = red;
    SurfacePtr kept = off.render(*root);
    ASSERT_TRUE(kept);
    EXPECT_COLOR(pixelAt(*kept, 3, 195), (Color{1, 0, 1, 1}));
    EXPECT_TRUE(samePixels(kept.get(), fresh().get(), SDL_Rect{80, 0, 120, 140}));  // around the change
    EXPECT_COLOR(pixelAt(*kept, 150, 45), red);
}

TEST_F(KeptLayerTest, AResizedFrameDrawsWhatAFreshRendererDraws) {
    off.render(*root);
    for (Size size : {Size{240, 160}, Size{200, 200}}) {
        SCOPED_TRACE(size.width);
        ASSERT_TRUE(off.renderer().renderFrame(*root, size, 0));
        SurfacePtr kept = off.renderer().readFrame();
        EXPECT_TRUE(samePixels(kept.get(), fresh(size).get()));
    }
}

TEST_F(RenderTest, ScreenshotsWorkHeadless) {
    image("red.png", 100, 100);
    auto shoot = makeOffscreenScreenshotter(images, {160, 120});
    auto file = assets() / "shots/frame.png";
    ASSERT_TRUE(shoot(*root, file));
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 160);
    EXPECT_EQ(loaded->h, 120);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_COLOR(pixelAt(*rgba, 100, 100), red);
    EXPECT_COLOR(pixelAt(*rgba, 20, 20), black);
}

}  // namespace
}  // namespace platform
