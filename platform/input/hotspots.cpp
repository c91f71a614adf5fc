/*
 * Lists the objects of a display tree that a touch could reach, with their outlines on screen, and
 * finds room for a label on each. The walk hands transforms and visibility down the tree and
 * passes touchable boxes back up, so a group's area grows out of its descendants. Label placing
 * depends on the topmost-first order of that list, since each label avoids only what was placed
 * before it.
 */
#include "platform/input/hotspots.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform {

namespace {

// Polygon vertices are taken relative to the centre of the local box, hence the offset. A circle
// becomes 24 points 15 degrees apart, which include its four extremes, so without rotation the box
// around them matches the circle's up to rounding.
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
    // Starts inside out so that the first point sets all four sides. An empty list would leave it
    // that way, so callers pass shapes that have corners.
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
        // Two chains are needed because alpha 0 and hidden differ: a visible group at alpha 0
        // still lets hit-testable descendants through, while a hidden group that is not
        // hit-testable closes off everything below it.
        const bool accepts = shown || (o.isHitTestable && openChain);
        const bool childOpen = openChain && (o.isVisible || o.isHitTestable);
        if (!shown && !childOpen && !accepts) return std::nullopt;

        const Affine transform = parentTransform * o.localTransform();
        // A determinant near 0 means the object is flattened to a line or a point, leaving no area
        // to touch.
        if (std::fabs(transform.a * transform.d - transform.b * transform.c) < 1e-12f) return std::nullopt;

        std::optional<Bounds> hit;
        std::vector<Point> outline;
        if (const auto* group = dynamic_cast<const Group*>(&o)) {
            if (!(shown || childOpen)) return std::nullopt;
            const auto& children = group->children();
            // Later children are drawn on top, so walking backwards yields the topmost first.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                const auto child = visit(*it, transform, shown, childOpen);
                if (!child) continue;
                // Seeded from the first child, as a zero box would stretch the union to the
                // origin. Boxes (10,10)-(30,30) and (20,0)-(50,20) give (10,0)-(50,30).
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
        // Recorded after the recursion, so children precede their group. An object without a
        // listener is not listed, but its box is still returned, because a touch on it can reach a
        // listening ancestor.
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
        // A root that no shared pointer owns cannot be held by a Hotspot, so it is never listed
        // itself; its own transform still applies to its children.
        const Affine transform = root.localTransform();
        const auto& children = root.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            search.visit(*it, transform, true, true);
    }
    return found;
}

namespace {

// Strict comparisons, so boxes that merely share an edge do not overlap.
bool overlap(const Bounds& a, const Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

}  // namespace

// Greedy: a placed tab never moves, and at most 81 positions are tried for each spot. The result
// runs parallel to spots.
std::vector<std::optional<Point>> placeLabels(const std::vector<Hotspot>& spots,
                                              const std::vector<Size>& tabs, Size frame) {
    constexpr float inset = 3;  // from the spot's corner
    constexpr int steps = 8;    // tried positions across and down the spot's part on the frame
    std::vector<std::optional<Point>> placed(spots.size());
    std::vector<Bounds> taken;   // the tabs placed so far
    std::vector<Bounds> covers;  // what the spots placed so far cover, on the frame
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Bounds& b = spots[i].bounds;
        const Size tab = i < tabs.size() ? tabs[i] : Size{};
        const Bounds seen{std::max(b.xMin, 0.f), std::max(b.yMin, 0.f), std::min(b.xMax, frame.width),
                          std::min(b.yMax, frame.height)};
        // A spot off the frame keeps its empty entry and adds nothing to taken or covers, so it
        // pushes no later tab aside.
        if (seen.xMin >= seen.xMax || seen.yMin >= seen.yMax) continue;
        const auto onFrame = [&](float x, float y) {
            // The inner max keeps the upper limit from dropping below 0, which std::clamp does not
            // allow. A tab wider than the frame therefore starts at 0.
            return Point{std::clamp(x, 0.f, std::max(0.f, frame.width - tab.width)),
                         std::clamp(y, 0.f, std::max(0.f, frame.height - tab.height))};
        };
        const auto box = [&](Point p) { return Bounds{p.x, p.y, p.x + tab.width, p.y + tab.height}; };
        const Point corner = onFrame(b.xMin + inset, b.yMin + inset);
        std::optional<Point> clearOfAll, clearOfTabs;
        // How far the tab can slide within the visible part. With 200 visible and a 40 wide tab,
        // 200 - 40 - 6 = 154, so columns lie 19.25 apart and the last one ends 3 short of the
        // edge. A spot too small for its tab gets 0, and its positions coincide.
        const float spanX = std::max(0.f, seen.width() - tab.width - 2 * inset),
                    spanY = std::max(0.f, seen.height() - tab.height - 2 * inset);
        for (int row = 0; row <= steps && !clearOfAll; ++row) {
            for (int column = 0; column <= steps && !clearOfAll; ++column) {
                const Point p = onFrame(seen.xMin + inset + spanX * static_cast<float>(column) / steps,
                                        seen.yMin + inset + spanY * static_cast<float>(row) / steps);
                const Bounds at = box(p);
                if (std::any_of(taken.begin(), taken.end(), [&](const Bounds& t) { return overlap(at, t); }))
                    continue;
                // Only the first such position is kept, the nearest to the top, then to the left;
                // the search goes on for one that also clears the covers.
                if (!clearOfTabs) clearOfTabs = p;
                if (std::none_of(covers.begin(), covers.end(),
                                 [&](const Bounds& c) { return overlap(at, c); }))
                    clearOfAll = p;
            }
        }
        const Point p = clearOfAll ? *clearOfAll : clearOfTabs ? *clearOfTabs : corner;
        placed[i] = p;
        // Added even when the tab fell back to the corner and overlaps others, so later tabs avoid
        // it too.
        taken.push_back(box(p));
        // Added after the search, otherwise the spot's own area would count against its own tab.
        covers.push_back(seen);
    }
    return placed;
}

}  // namespace platform
