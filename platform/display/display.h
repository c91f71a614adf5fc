// The display tree: groups of images, sprites, texts and shapes, drawn bottom to top.
//
// Ownership: a parent owns its children (shared_ptr inside the tree). Code outside the tree keeps
// Ref<T> (a weak_ptr) or Ptr<T>; callbacks hold Refs, which go dead when the object is gone.
// Every object's position (x, y) is where its anchor point sits in its parent's coordinates.
// Content coordinates are the stage's: device pixels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/geometry.h"

namespace platform {

template <typename T>
using Ptr = std::shared_ptr<T>;
template <typename T>
using Ref = std::weak_ptr<T>;

class Group;
class DisplayObject;
class TextMetrics;
class ImageLibrary;

enum class ObjectKind { group, image, sprite, text, rect, roundedRect, circle, polygon, snapshot, emitter };
enum class BlendMode { normal, additive, screen };
enum class TouchPhase { began, moved, ended, cancelled };
enum class TextAlign { left, center, right };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    float x = 0, y = 0;            // content coordinates (device pixels)
    float xStart = 0, yStart = 0;  // where this touch began
    int id = 0;                    // which finger; the mouse is 0
    double time = 0;               // ms since start
    DisplayObject* target = nullptr;  // the object whose listener is being called
};
// Returns true when the touch is handled: dispatch stops there.
using TouchListener = std::function<bool(const TouchEvent&)>;

// Corner offsets, added to the four corners: 1 top-left, 2 bottom-left, 3 bottom-right, 4 top-right.
struct CornerOffsets {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    bool any() const { return x1 || y1 || x2 || y2 || x3 || y3 || x4 || y4; }
};

// A mask image: its light parts show the object. Placed in the object's local space, centred on (x, y).
struct Mask {
    std::string file = {};
    float width = 0, height = 0;  // the mask image's size (from its file, or a default when missing)
    float x = 0, y = 0, rotation = 0, xScale = 1, yScale = 1;
};

enum class FilterKind { none, bulge, wobble, linearWipe };
struct Filter {
    FilterKind kind = FilterKind::none;
    float intensity = 0;                    // bulge
    float amplitude = 0;                    // wobble
    float directionX = 1, directionY = 0;  // linear wipe
    float smoothness = 0, progress = 0;     // linear wipe
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    virtual ObjectKind kind() const = 0;

    // Properties: plain fields, read and written directly (obj.x = 10).
    float x = 0, y = 0;
    float xScale = 1, yScale = 1;  // negative mirrors
    float rotation = 0;            // degrees, clockwise
    float alpha = 1;
    bool isVisible = true;
    bool isHitTestable = false;  // take touches while invisible (alpha 0 or hidden)
    float anchorX = 0.5f, anchorY = 0.5f;  // fractions of the size; groups turn about their origin
    float width = 0, height = 0;           // local size; a group's is taken from its content (see Group)
    Color tint;                            // multiplied colour (shapes: their fill colour)
    BlendMode blendMode = BlendMode::normal;
    CornerOffsets path;
    std::optional<Mask> mask;
    Filter filter;

    // Custom fields that handlers read from the touched object.
    std::string name;
    int index = 0;
    std::unordered_map<std::string, double> fields;

    Group* parent() const { return parent_; }
    // Takes the object out of its parent and ends its transitions, listeners and touch focus silently.
    void removeSelf();
    // True once removed from the tree by removeSelf or by emptying its parent.
    bool isRemoved() const { return removed_; }
    void toFront();
    void toBack();

    void setTouchListener(TouchListener listener) { touchListener_ = std::move(listener); }
    void clearTouchListener() { touchListener_ = nullptr; }
    const TouchListener& touchListener() const { return touchListener_; }

    // The object's own transform, in its parent's coordinates (before the anchor offset).
    Affine localTransform() const { return Affine::make(x, y, rotation, xScale, yScale); }
    // Local -> content coordinates, through every ancestor.
    Affine contentTransform() const;
    Point localToContent(Point local) const { return contentTransform().apply(local); }
    Point contentToLocal(Point content) const { return contentTransform().inverse().apply(content); }
    // Axis-aligned bounds on screen of the object and everything in it.
    Bounds contentBounds() const;
    // The object's own local box, with the anchor applied: {-anchorX*w, -anchorY*h, ...}.
    Bounds localBox() const;
    // The four local corners (1 top-left, 2 bottom-left, 3 bottom-right, 4 top-right) with offsets.
    std::array<Point, 4> localCorners() const;

    // Whether a content point lies on the object's own shape (not its children), masks included:
    // its own mask and every ancestor's.
    bool hitsOwnShape(Point content) const;
    // Whether a local point lies on the object's own shape, masks left out (quad with corner offsets,
    // circle, polygon; a group has no shape of its own).
    virtual bool containsLocal(Point local) const;
    // Whether the object's own mask shows a local point (true without a mask; a missing mask file shows all).
    bool maskShows(Point local) const;
    // Whether the object has a mask of its own that is missing, and so takes touches over its whole shape.
    bool hitMaskMissing() const;
    // True when drawn: visible and alpha > 0 here and in every ancestor.
    bool isShown() const;
    // Whether the object can take a touch at all: shown, or hit-testable while hidden/alpha 0.
    bool acceptsTouches() const;

    // Set by the engine: services an object needs after creation (text metrics, image sizes).
    ImageLibrary* images = nullptr;

    // Counts removals: work tied to the object (transitions) ends when it changes, even when the
    // object is inserted again later.
    std::uint32_t removals() const { return removals_; }

protected:
    DisplayObject() = default;
    // Bounds of the object and its content under a map from its local space.
    virtual Bounds boundsThrough(const Affine& toSpace) const;

private:
    friend class Group;
    void markRemoved();
    void unmarkRemoved();
    Group* parent_ = nullptr;
    bool removed_ = false;
    std::uint32_t removals_ = 0;
    TouchListener touchListener_;
};

// Ordered children, bottom to top.
class Group : public DisplayObject {
public:
    static Ptr<Group> create();
    // Children that outlive their group (held elsewhere) are left removed, with no parent.
    ~Group() override;
    ObjectKind kind() const override { return ObjectKind::group; }

    // Inserts at the top, or at a 0-based index (clamped). A child that already has a parent is moved;
    // with keepPlace it keeps its place on screen, else it keeps its local x, y.
    void insert(const Ptr<DisplayObject>& child, bool keepPlace = false);
    void insertAt(std::size_t index, const Ptr<DisplayObject>& child, bool keepPlace = false);
    // Removes every child, depth first, from the last child to the first.
    void clear();
    std::size_t numChildren() const { return children_.size(); }
    // 0-based.
    const Ptr<DisplayObject>& child(std::size_t index) const { return children_.at(index); }
    const std::vector<Ptr<DisplayObject>>& children() const { return children_; }
    std::size_t indexOf(const DisplayObject* child) const;  // numChildren() when absent

    bool containsLocal(Point) const override { return false; }
    // A group's size is its content's: call to refresh width and height from the children.
    void updateSize();

protected:
    Bounds boundsThrough(const Affine& toSpace) const override;

private:
    friend class DisplayObject;
    void detach(DisplayObject* child);
    std::vector<Ptr<DisplayObject>> children_;
};

// An image file drawn at a given size, or at its own. A missing file is a placeholder of that size.
class Image : public DisplayObject {
public:
    ObjectKind kind() const override { return ObjectKind::image; }
    std::string file;
    bool missing = false;  // the file is absent: drawn as a labelled placeholder
    std::string placeholderLabel;  // what the placeholder says in place of the file name (what the art shows)
    // Art that stays transparent while something waits at its place (a take spot's emptied-spot art, shown
    // once the item is taken): while the file is missing and the image is at alpha 0, its placeholder is
    // drawn all the same, saying this. Empty: drawn as any transparent object, not at all. Drawing only.
    std::string waitingLabel;
};

// An image sheet: frames of frameWidth x frameHeight, each in a cell with a 1-pixel border on every
// side, numbered from 1 left to right, then top to bottom.
struct ImageSheet {
    std::string file;
    int frameWidth = 0, frameHeight = 0;
    int numFrames = 0;  // needed when the file is missing; else taken from the file when 0
    int columns = 0;    // filled from the file's width (or numFrames when missing)
    bool missing = false;
    // Top-left pixel of a frame's picture inside the sheet (1-based frame number).
    Point frameOrigin(int frame) const;
};

struct SpriteSequence {
    std::string name = {};
    int start = 1, count = 1;  // frames start .. start + count - 1, unless frames is given
    std::vector<int> frames = {};  // an explicit frame list
    double time = 1000;        // ms for one pass through the frames
    int loopCount = 0;         // 0 for ever; n plays n passes and holds the last frame
    int length() const { return frames.empty() ? count : static_cast<int>(frames.size()); }
};

class Sprite : public DisplayObject {
public:
    ObjectKind kind() const override { return ObjectKind::sprite; }
    Ptr<ImageSheet> sheet;
    std::string placeholderLabel;  // what a missing sheet's placeholder says in place of its name and frame
    std::vector<SpriteSequence> sequences;

    void setSequence(const std::string& name);  // to its first frame, paused; unknown names are ignored
    // Plays on from the frame shown (from the first when a finite sequence has ended), timed from the
    // sprite's next step.
    void play();
    void pause();                   // holds the frame shown
    void setFrame(int frameIndex);  // 1-based within the current sequence (clamped)
    const std::string& sequence() const;
    int frame() const { return frameIndex_; }  // 1-based within the sequence
    int sheetFrame() const;                    // the sheet frame now shown
    bool isPlaying() const { return playing_; }
    std::function<void()> onSequenceEnd;  // after the last pass of a finite sequence

    // Advances the animation to the clock time; called by the engine each frame.
    void step(double nowMs);

private:
    const SpriteSequence* current() const;
    double frameTime() const;
    std::size_t sequenceIndex_ = 0;
    int frameIndex_ = 1;
    bool playing_ = false;
    bool ended_ = false;     // a finite sequence played all its passes
    double startedAt_ = -1;  // -1: timed from the next step
    double elapsedBefore_ = 0;
};

// Width: the wrap width when wrapping (the text's box), else its widest line. Height: all its lines.
class Text : public DisplayObject {
public:
    ObjectKind kind() const override { return ObjectKind::text; }
    // Setting any of these re-measures at once: width and height are known right after.
    void setText(std::string text);
    void setFont(std::string font, float size);
    void setWrapWidth(float wrapWidth);  // 0 = one line
    void setAlign(TextAlign align);
    const std::string& text() const { return text_; }
    const std::string& font() const { return font_; }
    float fontSize() const { return fontSize_; }
    float wrapWidth() const { return wrapWidth_; }
    TextAlign align() const { return align_; }
    // Lines after wrapping, as the metrics broke them (the renderer draws these).
    const std::vector<std::string>& lines() const { return lines_; }
    TextMetrics* metrics = nullptr;
    void remeasure();

private:
    std::string text_, font_ = "default";
    float fontSize_ = 20, wrapWidth_ = 0;
    TextAlign align_ = TextAlign::left;
    std::vector<std::string> lines_;
};

class Rect : public DisplayObject {
public:
    ObjectKind kind() const override { return ObjectKind::rect; }
    Color strokeColor{0, 0, 0, 0};
    float strokeWidth = 0;
};

class RoundedRect : public Rect {
public:
    ObjectKind kind() const override { return ObjectKind::roundedRect; }
    float cornerRadius = 0;
};

class Circle : public DisplayObject {
public:
    ObjectKind kind() const override { return ObjectKind::circle; }
    float radius = 0;
    bool containsLocal(Point local) const override;

protected:
    Bounds boundsThrough(const Affine& toSpace) const override;
};

// A closed polygon, concave allowed; vertices are local, centred on the polygon's bounding box.
class Polygon : public DisplayObject {
public:
    ObjectKind kind() const override { return ObjectKind::polygon; }
    std::vector<Point> vertices;
    bool containsLocal(Point local) const override;
};

// An off-screen picture of its own group, redrawn when invalidated; moves, bends and filters like an image.
class Snapshot : public DisplayObject {
public:
    ObjectKind kind() const override { return ObjectKind::snapshot; }
    Ptr<Group> group = Group::create();  // drawn centred on the snapshot's centre
    void invalidate() { ++version; }
    unsigned version = 1;  // the renderer redraws the picture when this changes
};

// ---- Creation. Each returns the new object, inserted at the top of parent when one is given. ----

class Display {
public:
    Display(ImageLibrary& images, TextMetrics& metrics) : images_(images), metrics_(metrics) {}

    Ptr<Group> newGroup(Group* parent = nullptr);
    // At the file's own size (a neutral default size when the file is missing).
    Ptr<Image> newImage(Group* parent, const std::string& file);
    // At the size given.
    Ptr<Image> newImageRect(Group* parent, const std::string& file, float width, float height);
    Ptr<ImageSheet> newImageSheet(const std::string& file, int frameWidth, int frameHeight, int numFrames = 0);
    Ptr<Sprite> newSprite(Group* parent, const Ptr<ImageSheet>& sheet, std::vector<SpriteSequence> sequences);
    Ptr<Text> newText(Group* parent, const std::string& text, float x, float y, const std::string& font,
                      float size, float wrapWidth = 0, TextAlign align = TextAlign::left);
    Ptr<Rect> newRect(Group* parent, float x, float y, float width, float height);
    Ptr<RoundedRect> newRoundedRect(Group* parent, float x, float y, float width, float height, float radius);
    Ptr<Circle> newCircle(Group* parent, float x, float y, float radius);
    // Vertices as x1, y1, x2, y2, ... relative to (x, y); re-centred on their bounding box.
    Ptr<Polygon> newPolygon(Group* parent, float x, float y, const std::vector<float>& vertices);
    Ptr<Snapshot> newSnapshot(Group* parent, float width, float height);
    // Sets obj's mask from an image file (size from the file, or a default when missing).
    void setMask(DisplayObject& obj, const std::string& file);

    ImageLibrary& images() { return images_; }
    TextMetrics& metrics() { return metrics_; }
    // Sprites in the tree are stepped by the engine each frame.
    void stepSprites(double nowMs);

private:
    ImageLibrary& images_;
    TextMetrics& metrics_;
    std::vector<Ref<Sprite>> sprites_;
};

// The size of a missing image when the code gives none.
inline constexpr Size placeholderImageSize{128, 128};

}  // namespace platform
