#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

struct HitSearch {
    Point point;
    std::vector<Ptr<DisplayObject>>* out;

    // Walks the subtree topmost first; returns whether any object in it that accepts touches was hit.
    // shownChain: every ancestor is visible with alpha above 0. openChain: no ancestor is hidden without
    // being hit-testable (an ancestor at alpha 0 does not block a hit-testable child).
    bool visit(const Ptr<DisplayObject>& obj, const Affine& parentTransform, bool shownChain,
               bool openChain) {
        const DisplayObject& o = *obj;
        bool shown = shownChain && o.isVisible && o.alpha > 0;
        bool accepts = shown || (o.isHitTestable && openChain);
        bool childOpen = openChain && (o.isVisible || o.isHitTestable);
        if (!shown && !childOpen && !accepts) return false;

        Affine transform = parentTransform * o.localTransform();
        if (std::fabs(transform.a * transform.d - transform.b * transform.c) < 1e-12f)
            return false;  // scaled to 0
        // The touch in the object's own space, wanted by a mask and by a shape that takes touches.
        const auto* group = dynamic_cast<const Group*>(&o);
        Point local{};
        if (o.mask || (!group && accepts)) {
            local = transform.inverse().apply(point);
            if (!o.maskShows(local)) return false;  // the mask clips the object and everything in it
        }

        bool hit = false;
        if (group) {
            if (shown || childOpen) {
                const auto& children = group->children();
                for (auto it = children.rbegin(); it != children.rend(); ++it) {
                    if (visit(*it, transform, shown, childOpen)) hit = true;
                }
            }
        } else {
            hit = accepts && o.containsLocal(local);
        }
        if (hit && o.touchListener()) out->push_back(obj);
        return hit;
    }
};

// Whether `ground`'s own shape takes in the whole of `spot` (its bounds, a unit inside their edges).
bool covers(const DisplayObject& ground, const DisplayObject& spot) {
    const Bounds b = spot.contentBounds();
    const float x0 = b.xMin + 1, y0 = b.yMin + 1, x1 = b.xMax - 1, y1 = b.yMax - 1;
    for (Point corner : {Point{x0, y0}, Point{x0, y1}, Point{x1, y1}, Point{x1, y0}})
        if (!ground.hitsOwnShape(corner)) return false;
    return true;
}

// A spot whose hit mask is missing takes its whole rectangle, reaching over the spots beside it that its
// mask would leave free. So it yields to them: the other spots of its group that the touch falls on come
// first, all but one that covers it whole, which is the ground it lies on (a full-screen spot, say). A spot
// with its mask keeps its place in the order, and the mask decides.
void yieldWhereMasksAreMissing(std::vector<Ptr<DisplayObject>>& found) {
    for (std::size_t i = found.size(); i-- > 0;) {
        const DisplayObject& spot = *found[i];
        if (!spot.hitMaskMissing()) continue;
        std::size_t last = i;  // the lowest spot it yields to
        for (std::size_t j = i + 1; j < found.size(); ++j) {
            const DisplayObject& other = *found[j];
            if (other.parent() == spot.parent() && !other.hitMaskMissing() && !covers(other, spot)) last = j;
        }
        const auto first = found.begin() + static_cast<std::ptrdiff_t>(i);
        std::rotate(first, first + 1, found.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    }
}

}  // namespace

std::vector<Ptr<DisplayObject>> Input::candidatesAt(float x, float y) const {
    std::vector<Ptr<DisplayObject>> found;
    HitSearch search{{x, y}, &found};
    // The root's own place counts: it may be moved or scaled like any group.
    Ptr<DisplayObject> root = root_.weak_from_this().lock();
    if (root) {
        search.visit(root, Affine{}, true, true);
    } else {
        // A root not owned by a shared pointer: walk its children directly.
        Affine transform = root_.localTransform();
        const auto& children = root_.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            search.visit(*it, transform, true, true);
    }
    yieldWhereMasksAreMissing(found);
    return found;
}

void Input::setFocus(DisplayObject* obj, int touchId) {
    clearFocus(touchId);
    if (!obj) return;
    Point start{0, 0};
    for (const auto& [id, p] : starts_) {
        if (id == touchId) start = p;
    }
    focus_.push_back({touchId, obj->weak_from_this(), start.x, start.y});
}

void Input::clearFocus(int touchId) {
    std::erase_if(focus_, [touchId](const Focus& f) { return f.touchId == touchId; });
}

DisplayObject* Input::focus(int touchId) const {
    for (const Focus& f : focus_) {
        if (f.touchId != touchId) continue;
        auto obj = f.obj.lock();
        return obj && !obj->isRemoved() ? obj.get() : nullptr;
    }
    return nullptr;
}

bool Input::dispatchTouch(TouchPhase phase, float x, float y, int touchId, double timeMs) {
    if (phase == TouchPhase::began) {
        std::erase_if(starts_, [touchId](const auto& s) { return s.first == touchId; });
        starts_.push_back({touchId, {x, y}});
    }
    TouchEvent event;
    event.phase = phase;
    event.x = x;
    event.y = y;
    event.id = touchId;
    event.time = timeMs;
    event.xStart = x;
    event.yStart = y;
    for (const auto& [id, p] : starts_) {
        if (id == touchId) {
            event.xStart = p.x;
            event.yStart = p.y;
        }
    }

    // A focused touch goes to its holder only; a holder that is gone releases the focus.
    std::vector<Ref<DisplayObject>> targets;
    bool focused = false;
    for (const Focus& f : focus_) {
        if (f.touchId != touchId) continue;
        auto obj = f.obj.lock();
        if (obj && !obj->isRemoved()) {
            targets.push_back(obj);
            focused = true;
        }
    }
    if (!focused) {
        clearFocus(touchId);
        for (const auto& c : candidatesAt(x, y)) targets.push_back(c);
    }

    bool handled = false;
    for (const auto& ref : targets) {
        auto obj = ref.lock();
        if (!obj || obj->isRemoved()) continue;  // removed by an earlier listener of this dispatch
        // A copy: the listener may remove its object, which drops the stored listener.
        TouchListener listener = obj->touchListener();
        if (!listener) continue;
        event.target = obj.get();
        if (listener(event)) {
            handled = true;
            break;
        }
    }

    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) {
        clearFocus(touchId);
        std::erase_if(starts_, [touchId](const auto& s) { return s.first == touchId; });
    }
    return handled;
}

MouseListenerId Input::addMouseListener(std::function<void(float x, float y)> fn) {
    mouse_.push_back({nextMouseId_, std::move(fn), false});
    return nextMouseId_++;
}

void Input::removeMouseListener(MouseListenerId id) {
    for (auto& m : mouse_) {
        if (m.id == id) m.dead = true;
    }
}

void Input::dispatchMouseMove(float x, float y) {
    const std::size_t n = mouse_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (mouse_[i].dead) continue;
        auto fn = std::move(mouse_[i].fn);  // the listener may add listeners (the vector may move)
        fn(x, y);
        if (!mouse_[i].dead) mouse_[i].fn = std::move(fn);
    }
    std::erase_if(mouse_, [](const MouseListener& m) { return m.dead; });
}

}  // namespace platform
