/*
 * Holds the tree of things on screen: groups share ownership of their children, while a child
 * points back to its parent with a plain pointer that is cleared whenever the two part. Positions
 * are local to the parent; walking up the parents gives content coordinates, and hit tests go the
 * other way through inverses. Removal marks a whole subtree, and inserting it again lifts the
 * mark. The Display factories give each object its image library and attach it, and sprites are
 * also listed weakly so that one call per frame can step them.
 */
#include "platform/display/display.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/services.h"

namespace platform {

namespace {

// An inside-out box: the first point added becomes both its minimum and its maximum, so no special
// first case is needed.
Bounds emptyBounds() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, -inf, -inf};
}

// A box around a single point has equal edges and does not count as empty.
bool isEmpty(const Bounds& b) { return b.xMin > b.xMax; }

void extend(Bounds& b, Point p) {
    b.xMin = std::min(b.xMin, p.x);
    b.yMin = std::min(b.yMin, p.y);
    b.xMax = std::max(b.xMax, p.x);
    b.yMax = std::max(b.yMax, p.y);
}

void extend(Bounds& b, const Bounds& o) {
    // Adding the infinite corners of an empty box would stretch b to infinity.
    if (isEmpty(o)) return;
    extend(b, Point{o.xMin, o.yMin});
    extend(b, Point{o.xMax, o.yMax});
}

// Even-odd rule, so concave and self-crossing outlines behave as drawn.
bool insidePolygon(const Point* v, std::size_t n, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        // Follows a ray from p towards larger x. Testing one end strictly and the other not counts
        // a shared corner once and skips level edges, so the division below cannot be by zero. For
        // a square from 0 to 10 and p at (5, 5), only the edge at x = 10 toggles, giving inside.
        if ((v[i].y > p.y) != (v[j].y > p.y)) {
            float xCross = v[j].x + (p.y - v[j].y) * (v[i].x - v[j].x) / (v[i].y - v[j].y);
            if (p.x < xCross) inside = !inside;
        }
    }
    return inside;
}

bool isPureTranslation(const Affine& m) {
    constexpr float eps = 1e-5f;
    return std::fabs(m.a - 1) < eps && std::fabs(m.b) < eps && std::fabs(m.c) < eps &&
           std::fabs(m.d - 1) < eps;
}

}  // namespace

// ---- DisplayObject ----

DisplayObject::~DisplayObject() = default;

// Detaching comes first, so the object no longer has a parent when it is marked and its listener
// dropped.
void DisplayObject::removeSelf() {
    auto keepAlive = weak_from_this().lock();  // the parent may hold the last reference
    if (parent_) parent_->detach(this);
    markRemoved();
}

// Children stay in their groups, so a removed subtree keeps its shape and can be inserted again.
// The counter is not wound back by unmarkRemoved(), so a removal still shows in it after
// reinsertion.
void DisplayObject::markRemoved() {
    removed_ = true;
    ++removals_;
    // Dropping the listener also breaks cycles of listeners that hold their own object.
    TouchListener dropped = std::move(touchListener_);
    // The old listener lives on in the local until the function returns, so whatever its captures
    // release goes only after the children are marked.
    touchListener_ = nullptr;
    if (auto* group = dynamic_cast<Group*>(this)) {
        for (auto& child : group->children_) child->markRemoved();
    }
}

// Listeners dropped by markRemoved() do not come back; they have to be set again.
void DisplayObject::unmarkRemoved() {
    removed_ = false;
    if (auto* group = dynamic_cast<Group*>(this)) {
        for (auto& child : group->children_) child->unmarkRemoved();
    }
}

void DisplayObject::toFront() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // The siblings keep their order: moving B in A, B, C, D gives A, C, D, B.
    if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
}

void DisplayObject::toBack() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it != siblings.end()) std::rotate(siblings.begin(), it, it + 1);
}

// Each ancestor is multiplied on the left, so the object's own transform applies first and the
// root's last.
Affine DisplayObject::contentTransform() const {
    Affine m = localTransform();
    for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

Bounds DisplayObject::contentBounds() const {
    Bounds b = boundsThrough(contentTransform());
    // A group with nothing in it has no extent, so it reports a box of zero size at its origin
    // instead of infinities.
    if (isEmpty(b)) {
        Point origin = localToContent({0, 0});
        return {origin.x, origin.y, origin.x, origin.y};
    }
    return b;
}

Bounds DisplayObject::boundsThrough(const Affine& toSpace) const {
    Bounds b = emptyBounds();
    for (Point corner : localCorners()) extend(b, toSpace.apply(corner));
    return b;
}

// The anchor is a fraction of the size: a width of 100 with anchor 0.5 spans -50 to 50, and with
// anchor 0 spans 0 to 100.
Bounds DisplayObject::localBox() const {
    float x0 = -anchorX * width, y0 = -anchorY * height;
    return {x0, y0, x0 + width, y0 + height};
}

// The corners run round the outline in order, as insidePolygon() needs, each shifted by its own
// path offset.
std::array<Point, 4> DisplayObject::localCorners() const {
    Bounds b = localBox();
    return {Point{b.xMin + path.x1, b.yMin + path.y1}, Point{b.xMin + path.x2, b.yMax + path.y2},
            Point{b.xMax + path.x3, b.yMax + path.y3}, Point{b.xMax + path.x4, b.yMin + path.y4}};
}

bool DisplayObject::containsLocal(Point local) const {
    // Without path offsets the shape is a plain box, and points on its edges count as inside.
    if (!path.any()) {
        Bounds b = localBox();
        return local.x >= b.xMin && local.x <= b.xMax && local.y >= b.yMin && local.y <= b.yMax;
    }
    auto corners = localCorners();
    return insidePolygon(corners.data(), corners.size(), local);
}

bool DisplayObject::maskShows(Point local) const {
    if (!mask) return true;
    const LightMap* light = images ? images->lightMap(mask->file) : nullptr;
    // With no usable light map the mask cuts nothing off, so the object can still be hit.
    if (!light || light->width <= 0 || light->height <= 0) return true;
    const Mask& m = *mask;
    Point p = Affine::make(m.x, m.y, m.rotation, m.xScale, m.yScale).inverse().apply(local);
    // The mask's picture is centred on (x, y); outside it nothing shows.
    float px = p.x + m.width / 2, py = p.y + m.height / 2;
    if (px < 0 || py < 0 || px >= m.width || py >= m.height) return false;
    // Scales from mask units to light map pixels: 100 across a mask 200 wide falls on column 25 of
    // a map 50 wide. The clamp catches rounding at the far edge.
    int ix = std::clamp(static_cast<int>(px * light->width / m.width), 0, light->width - 1);
    int iy = std::clamp(static_cast<int>(py * light->height / m.height), 0, light->height - 1);
    return light->at(ix, iy) > 127;
}

bool DisplayObject::hitMaskMissing() const { return mask && (!images || images->isMissing(mask->file)); }

// Tests geometry and masks alone; visibility is left to acceptsTouches(). A mask on any ancestor
// cuts too, so the point is converted into each masked ancestor's own space.
bool DisplayObject::hitsOwnShape(Point content) const {
    Point local = contentToLocal(content);
    if (!containsLocal(local) || !maskShows(local)) return false;
    for (const Group* p = parent_; p; p = p->parent()) {
        if (p->mask && !p->maskShows(p->contentToLocal(content))) return false;
    }
    return true;
}

bool DisplayObject::isShown() const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (!o->isVisible || o->alpha <= 0) return false;
    }
    return true;
}

// A shown object passes whatever its isHitTestable says; the flag matters only for one that is
// hidden or at alpha 0.
bool DisplayObject::acceptsTouches() const {
    if (isShown()) return true;
    if (!isHitTestable) return false;
    // A hidden ancestor blocks unless it is hit-testable itself; an ancestor at alpha 0 does not.
    for (const Group* p = parent_; p; p = p->parent_) {
        if (!p->isVisible && !p->isHitTestable) return false;
    }
    return true;
}

// ---- Group ----

Ptr<Group> Group::create() { return Ptr<Group>(new Group()); }

Group::~Group() {
    for (auto& child : children_) {
        child->parent_ = nullptr;
        // A count above one means someone else still holds the child. It lives on without a
        // parent, so it is marked removed; the others die with the list.
        if (child.use_count() > 1) child->markRemoved();
    }
}

void Group::insert(const Ptr<DisplayObject>& child, bool keepPlace) {
    insertAt(std::numeric_limits<std::size_t>::max(), child, keepPlace);
}

// A null child, or one that is this group or an ancestor of it, leaves the tree unchanged. Any
// other child leaves its old parent first, so it has one parent at a time.
void Group::insertAt(std::size_t index, const Ptr<DisplayObject>& child, bool keepPlace) {
    if (!child) return;
    // Never make a group its own ancestor.
    for (const DisplayObject* p = this; p; p = p->parent_) {
        if (p == child.get()) return;
    }
    Ptr<DisplayObject> keep = child;
    Group* oldParent = child->parent_;
    if (oldParent) {
        if (keepPlace && oldParent != this) {
            // The child's new local transform maps to the same content transform as before.
            Affine delta = contentTransform().inverse() * oldParent->contentTransform();
            Affine m = delta * child->localTransform();
            // If the two parents differ only by a shift, just the position is written, and
            // rotation and scale keep their exact values.
            if (isPureTranslation(delta)) {
                child->x = m.tx;
                child->y = m.ty;
            } else {
                child->x = m.tx;
                child->y = m.ty;
                // Scale and rotation are read back from the image of the x axis. Any mirroring
                // ends up in yScale through the sign of the determinant: a child flipped in x
                // alone comes out as rotation 180, xScale 1, yScale -1, which is the same matrix.
                // A collapsed x axis gives yScale 0 instead of a division by zero.
                float sx = std::sqrt(m.a * m.a + m.b * m.b);
                float det = m.a * m.d - m.b * m.c;
                child->rotation = std::atan2(m.b, m.a) * 180.f / 3.14159265358979f;
                child->xScale = sx;
                child->yScale = sx > 0 ? det / sx : 0;
            }
        }
        oldParent->detach(child.get());
    }
    // The index counts places after the child has left its old one. In A, B, C, inserting A at 2
    // gives B, C, A; larger values append.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    if (child->removed_) child->unmarkRemoved();
    if (!child->images) child->images = images;
}

// Only unlinks, without marking the child removed, which lets insertAt() use it for moves. The
// parent pointer is cleared before the erase, as the erase may free the child.
void Group::detach(DisplayObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    child->parent_ = nullptr;
    children_.erase(it);
}

// Empties from the back and goes into nested groups first. Unlike removeSelf() on a group, this
// takes subgroups apart, so one held elsewhere ends up empty. The local references keep the group
// and each child alive until the child is marked.
void Group::clear() {
    auto keepAlive = weak_from_this().lock();
    while (!children_.empty()) {
        Ptr<DisplayObject> last = children_.back();
        if (auto* group = dynamic_cast<Group*>(last.get())) group->clear();
        children_.pop_back();
        last->parent_ = nullptr;
        last->markRemoved();
    }
}

// Gives the child count when the child is not here, which insertAt() would take as the end.
std::size_t Group::indexOf(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return i;
    }
    return children_.size();
}

// Hands the full transform down to the children and joins their boxes in the target space, which
// fits closer under rotation than transforming one combined box.
Bounds Group::boundsThrough(const Affine& toSpace) const {
    Bounds b = emptyBounds();
    for (const auto& child : children_) extend(b, child->boundsThrough(toSpace * child->localTransform()));
    return b;
}

void Group::updateSize() {
    // Measured with the identity, so the group's own position, rotation and scale do not enter
    // into its width and height.
    Bounds b = boundsThrough(Affine{});
    width = isEmpty(b) ? 0 : b.width();
    height = isEmpty(b) ? 0 : b.height();
}

// ---- Shapes ----

bool Circle::containsLocal(Point local) const {
    Bounds b = localBox();
    float cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    float dx = local.x - cx, dy = local.y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

Bounds Circle::boundsThrough(const Affine& toSpace) const {
    Bounds box = localBox();
    Point c = toSpace.apply({(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2});
    // The exact reach of a transformed circle along each axis. With radius 10 and xScale 2,
    // unrotated, ex is 20; a plain 45 degree turn keeps it at 10, where the corners of the box
    // would give about 14.1.
    float ex = radius * std::sqrt(toSpace.a * toSpace.a + toSpace.c * toSpace.c);
    float ey = radius * std::sqrt(toSpace.b * toSpace.b + toSpace.d * toSpace.d);
    return {c.x - ex, c.y - ey, c.x + ex, c.y + ey};
}

bool Polygon::containsLocal(Point local) const {
    if (vertices.size() < 3) return false;
    // Vertices are centred on the bounding box; the anchor moves the box.
    Bounds b = localBox();
    Point offset{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    // The point is moved into the vertices' own space, so the vertices need no change when the
    // anchor does.
    return insidePolygon(vertices.data(), vertices.size(), {local.x - offset.x, local.y - offset.y});
}

// ---- Image sheets and sprites ----

Point ImageSheet::frameOrigin(int frame) const {
    // Frames count from 1, row by row, in cells two pixels larger than the frame, giving a one
    // pixel border. With 64 by 64 frames in 4 columns, frame 6 is column 1, row 1 counted from 0,
    // so its origin is (67, 67).
    int cols = std::max(columns, 1);
    int i = std::max(frame, 1) - 1;
    return {static_cast<float>((i % cols) * (frameWidth + 2) + 1),
            static_cast<float>((i / cols) * (frameHeight + 2) + 1)};
}

const SpriteSequence* Sprite::current() const {
    return sequenceIndex_ < sequences.size() ? &sequences[sequenceIndex_] : nullptr;
}

double Sprite::frameTime() const {
    const SpriteSequence* s = current();
    if (!s) return 0;
    // The sequence's time covers one whole pass: 800 ms over 8 frames is 100 ms each.
    return s->time / std::max(s->length(), 1);
}

const std::string& Sprite::sequence() const {
    static const std::string none;
    const SpriteSequence* s = current();
    return s ? s->name : none;
}

// Selecting a sequence also stops playback at its first frame, so play() has to follow. An unknown
// name changes nothing, and of two equal names the first wins.
void Sprite::setSequence(const std::string& name) {
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        if (sequences[i].name == name) {
            sequenceIndex_ = i;
            frameIndex_ = 1;
            playing_ = false;
            ended_ = false;
            elapsedBefore_ = 0;
            startedAt_ = -1;
            return;
        }
    }
}

void Sprite::play() {
    if (ended_) {
        ended_ = false;
        frameIndex_ = 1;
    }
    playing_ = true;
    // Playback goes on from the start of the current frame: at frame 4 with 100 ms frames, 300 ms
    // count as already played. The -1 lets the next step() set the starting time, as no clock is
    // at hand here.
    elapsedBefore_ = (frameIndex_ - 1) * frameTime();
    startedAt_ = -1;
}

void Sprite::pause() { playing_ = false; }

// Takes a place within the sequence, not a sheet frame, and leaves playback running or paused as
// it was.
void Sprite::setFrame(int frameIndex) {
    const SpriteSequence* s = current();
    int n = s ? std::max(s->length(), 1) : 1;
    frameIndex_ = std::clamp(frameIndex, 1, n);
    ended_ = false;
    elapsedBefore_ = (frameIndex_ - 1) * frameTime();
    startedAt_ = -1;
}

int Sprite::sheetFrame() const {
    const SpriteSequence* s = current();
    if (!s) return frameIndex_;
    // An explicit frame list wins over the run from start. With start 9 and no list, the third
    // place shows sheet frame 11.
    if (!s->frames.empty()) return s->frames[static_cast<std::size_t>(frameIndex_ - 1)];
    return s->start + frameIndex_ - 1;
}

void Sprite::step(double nowMs) {
    const SpriteSequence* s = current();
    if (!playing_ || !s) return;
    if (startedAt_ < 0) startedAt_ = nowMs;
    int n = std::max(s->length(), 1);
    double perFrame = frameTime();
    double elapsed = elapsedBefore_ + (nowMs - startedAt_);
    // The small addition keeps rounding from holding a frame back when it is just due. With 4
    // frames of 100 ms, 650 ms gives shown 6, pass 1 and frame 3. A sequence without a time stays
    // on its first frame and does not end.
    long long shown = perFrame > 0 ? static_cast<long long>(std::floor(elapsed / perFrame + 1e-9)) : 0;
    long long pass = shown / n;
    // A loopCount of 0 or less repeats without end. Otherwise the last frame stays up, and the
    // ended state is set before the callback so that the callback can call play() or
    // setSequence().
    if (s->loopCount > 0 && pass >= s->loopCount) {
        frameIndex_ = n;
        playing_ = false;
        ended_ = true;
        if (onSequenceEnd) {
            auto callback = onSequenceEnd;  // the callback may replace or drop itself
            callback();
        }
        // Returning here keeps the state the callback chose, and avoids using s, which may no
        // longer be valid if the callback changed the sequences.
        return;
    }
    frameIndex_ = static_cast<int>(shown % n) + 1;
}

// ---- Text ----

void Text::setText(std::string text) {
    text_ = std::move(text);
    remeasure();
}

void Text::setFont(std::string font, float size) {
    font_ = std::move(font);
    fontSize_ = size;
    remeasure();
}

void Text::setWrapWidth(float wrapWidth) {
    wrapWidth_ = std::max(wrapWidth, 0.f);
    remeasure();
}

void Text::setAlign(TextAlign align) { align_ = align; }

void Text::remeasure() {
    // Without metrics the text stays one unwrapped line of height 0.
    if (!metrics) {
        lines_ = {text_};
        width = wrapWidth_;
        height = 0;
        return;
    }
    TextLayout layout = metrics->layout(text_, font_, fontSize_, wrapWidth_);
    lines_ = std::move(layout.lines);
    // Wrapped text takes the full wrap width even when its lines are shorter.
    width = wrapWidth_ > 0 ? wrapWidth_ : layout.width;
    height = layout.height;
}

// ---- Display: creation ----

namespace {
// With a null parent the object is left unattached, and the caller's pointer may be its only
// owner.
template <typename T>
Ptr<T> place(Ptr<T> obj, Group* parent, ImageLibrary& images) {
    obj->images = &images;
    if (parent) parent->insert(obj);
    return obj;
}
}  // namespace

Ptr<Group> Display::newGroup(Group* parent) { return place(Group::create(), parent, images_); }

Ptr<Image> Display::newImage(Group* parent, const std::string& file) {
    auto image = std::make_shared<Image>();
    image->file = file;
    std::optional<Size> size = images_.imageSize(file);
    image->missing = !size;
    Size s = size.value_or(placeholderImageSize);
    image->width = s.width;
    image->height = s.height;
    return place(image, parent, images_);
}

Ptr<Image> Display::newImageRect(Group* parent, const std::string& file, float width, float height) {
    auto image = std::make_shared<Image>();
    image->file = file;
    image->missing = !images_.imageSize(file);
    image->width = width;
    image->height = height;
    return place(image, parent, images_);
}

Ptr<ImageSheet> Display::newImageSheet(const std::string& file, int frameWidth, int frameHeight,
                                       int numFrames) {
    auto sheet = std::make_shared<ImageSheet>();
    sheet->file = file;
    sheet->frameWidth = frameWidth;
    sheet->frameHeight = frameHeight;
    sheet->numFrames = numFrames;
    std::optional<Size> size = images_.imageSize(file);
    sheet->missing = !size;
    // A missing sheet is treated as a single row, so each frame still has an origin.
    if (!size) {
        sheet->numFrames = std::max(numFrames, 1);
        sheet->columns = sheet->numFrames;
    } else {
        // A 264 by 132 sheet of 64 by 64 frames gives 4 columns and 2 rows, hence 8 frames when no
        // count is passed.
        sheet->columns = std::max(1, static_cast<int>(size->width) / std::max(frameWidth + 2, 1));
        int rows = std::max(1, static_cast<int>(size->height) / std::max(frameHeight + 2, 1));
        if (numFrames <= 0) sheet->numFrames = sheet->columns * rows;
    }
    return sheet;
}

Ptr<Sprite> Display::newSprite(Group* parent, const Ptr<ImageSheet>& sheet,
                               std::vector<SpriteSequence> sequences) {
    auto sprite = std::make_shared<Sprite>();
    sprite->sheet = sheet;
    sprite->sequences = std::move(sequences);
    if (sheet) {
        sprite->width = static_cast<float>(sheet->frameWidth);
        sprite->height = static_cast<float>(sheet->frameHeight);
    }
    if (!sprite->sequences.empty()) sprite->setSequence(sprite->sequences.front().name);
    sprites_.push_back(sprite);
    return place(sprite, parent, images_);
}

Ptr<Text> Display::newText(Group* parent, const std::string& text, float x, float y, const std::string& font,
                           float size, float wrapWidth, TextAlign align) {
    auto t = std::make_shared<Text>();
    // Set before the setters, since each of them measures the text again; the last call sees all
    // the values.
    t->metrics = &metrics_;
    t->x = x;
    t->y = y;
    t->setAlign(align);
    t->setWrapWidth(wrapWidth);
    t->setFont(font, size);
    t->setText(text);
    return place(t, parent, images_);
}

namespace {
template <typename T>
Ptr<T> sized(float x, float y, float width, float height) {
    auto obj = std::make_shared<T>();
    obj->x = x;
    obj->y = y;
    obj->width = width;
    obj->height = height;
    return obj;
}
}  // namespace

Ptr<Rect> Display::newRect(Group* parent, float x, float y, float width, float height) {
    return place(sized<Rect>(x, y, width, height), parent, images_);
}

Ptr<RoundedRect> Display::newRoundedRect(Group* parent, float x, float y, float width, float height,
                                         float radius) {
    auto r = sized<RoundedRect>(x, y, width, height);
    r->cornerRadius = radius;
    return place(r, parent, images_);
}

Ptr<Circle> Display::newCircle(Group* parent, float x, float y, float radius) {
    auto c = sized<Circle>(x, y, 2 * radius, 2 * radius);
    c->radius = radius;
    return place(c, parent, images_);
}

Ptr<Polygon> Display::newPolygon(Group* parent, float x, float y, const std::vector<float>& vertices) {
    auto poly = std::make_shared<Polygon>();
    poly->x = x;
    poly->y = y;
    Bounds b = emptyBounds();
    // Reads x, y pairs and drops an odd number at the end.
    for (std::size_t i = 0; i + 1 < vertices.size(); i += 2) {
        poly->vertices.push_back({vertices[i], vertices[i + 1]});
        extend(b, poly->vertices.back());
    }
    if (!poly->vertices.empty()) {
        Point centre{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        // Centres the outline on its box, as containsLocal() expects: x values from 0 to 100
        // become -50 to 50. The x and y arguments therefore place the box's anchor, not the
        // outline's original zero point.
        for (Point& v : poly->vertices) v = {v.x - centre.x, v.y - centre.y};
        poly->width = b.width();
        poly->height = b.height();
    }
    return place(poly, parent, images_);
}

Ptr<Snapshot> Display::newSnapshot(Group* parent, float width, float height) {
    auto snap = sized<Snapshot>(0, 0, width, height);
    // The inner group does not go through place(), so it is given the image library here.
    snap->group->images = &images_;
    return place(snap, parent, images_);
}

void Display::setMask(DisplayObject& obj, const std::string& file) {
    Mask m;
    m.file = file;
    Size s = images_.imageSize(file).value_or(placeholderImageSize);
    m.width = s.width;
    m.height = s.height;
    // Replaces the whole mask, so a position, scale or rotation set on an earlier one is lost.
    obj.mask = m;
    if (!obj.images) obj.images = &images_;
}

void Display::stepSprites(double nowMs) {
    bool anyGone = false;
    // A callback may create sprites (appended, first stepped next frame): walk by index.
    const std::size_t n = sprites_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The lock keeps the sprite alive through its own callback, even if that drops the last
        // other reference.
        auto sprite = sprites_[i].lock();
        if (!sprite) {
            anyGone = true;
            continue;
        }
        // Removed sprites stay listed while someone holds them, so stepping resumes if they are
        // inserted again.
        if (!sprite->isRemoved()) sprite->step(nowMs);
    }
    // Done after the walk, because erasing during it would shift the indexes.
    if (anyGone) std::erase_if(sprites_, [](const Ref<Sprite>& s) { return s.expired(); });
}

}  // namespace platform
