#include "platform/input/hotspots.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform {

namespace {

std::vector<Point> shapeOutline(const DisplayObject& o, const Affine& transform) {
    std::vector<Point> outline;
    if (const auto* circle = dynamic_cast<const Circle*>(&o)) {
        const Bounds b = o.localBox();
        const Point c{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        constexpr int steps = 24;
        for (int i = 0; i < steps; ++i) {
            const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / steps;
            outline.push_back(
                transform.apply({c.x + circle->radius * std::cos(t), c.y + circle->radius * std::sin(t)}));
        }
    } else if (const auto* polygon = dynamic_cast<const Polygon*>(&o)) {
        const Bounds b = o.localBox();
        const Point offset{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        for (const Point& v : polygon->vertices)
            outline.push_back(transform.apply({v.x + offset.x, v.y + offset.y}));
    } else {
        for (const Point& corner : o.localCorners()) outline.push_back(transform.apply(corner));
    }
    return outline;
}

Bounds boundsOf(const std::vector<Point>& points) {
    Bounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Point& p : points) {
        b.xMin = std::min(b.xMin, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x);
        b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

struct HotspotSearch {
    std::vector<Hotspot>* out;

    // The walk of Input's hit search without a point: returns the box of every shape in the subtree that
    // a touch could hit (empty when none), and records the objects with listeners on the way.
    std::optional<Bounds> visit(const Ptr<DisplayObject>& obj, const Affine& parentTransform, bool shownChain,
                                bool openChain) {
        const DisplayObject& o = *obj;
        const bool shown = shownChain && o.isVisible && o.alpha > 0;
        const bool accepts = shown || (o.isHitTestable && openChain);
        const bool childOpen = openChain && (o.isVisible || o.isHitTestable);
        if (!shown && !childOpen && !accepts) return std::nullopt;

        const Affine transform = parentTransform * o.localTransform();
        if (std::fabs(transform.a * transform.d - transform.b * transform.c) < 1e-12f) return std::nullopt;

        std::optional<Bounds> hit;
        std::vector<Point> outline;
        if (const auto* group = dynamic_cast<const Group*>(&o)) {
            if (!(shown || childOpen)) return std::nullopt;
            const auto& children = group->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                const auto child = visit(*it, transform, shown, childOpen);
                if (!child) continue;
                if (!hit) hit = *child;
                hit->xMin = std::min(hit->xMin, child->xMin);
                hit->yMin = std::min(hit->yMin, child->yMin);
                hit->xMax = std::max(hit->xMax, child->xMax);
                hit->yMax = std::max(hit->yMax, child->yMax);
            }
            // Tried after what it holds, as a touch tries it: it follows its children in the list.
            if (hit && o.touchListener())
                outline = {{hit->xMin, hit->yMin},
                           {hit->xMin, hit->yMax},
                           {hit->xMax, hit->yMax},
                           {hit->xMax, hit->yMin}};
        } else {
            if (!accepts) return std::nullopt;
            // A polygon of fewer than three corners contains no point.
            if (const auto* polygon = dynamic_cast<const Polygon*>(&o);
                polygon && polygon->vertices.size() < 3)
                return std::nullopt;
            outline = shapeOutline(o, transform);
            hit = boundsOf(outline);
        }
        if (hit && o.touchListener()) out->push_back({obj, std::move(outline), *hit, o.name});
        return hit;
    }
};

}  // namespace

std::vector<Hotspot> listHotspots(Group& root) {
    std::vector<Hotspot> found;
    HotspotSearch search{&found};
    Ptr<DisplayObject> self = root.weak_from_this().lock();
    if (self) {
        search.visit(self, Affine{}, true, true);
    } else {
        const Affine transform = root.localTransform();
        const auto& children = root.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            search.visit(*it, transform, true, true);
    }
    return found;
}

}  // namespace platform
