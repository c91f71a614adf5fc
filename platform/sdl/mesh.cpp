/*
 * Turns pictures and outlines into vertices and triangle indices added to the end of a caller's
 * Mesh, so that several shapes can share one. For pictures, appendQuad lays a grid over the unit
 * square, lets a filter move or fade its points, then maps them through the four corners and the
 * transform. For shapes, an outline such as circleOutline gives is cut up by triangulate for
 * appendPolygon, or widened to a band by appendStroke. The append functions note the vertex count
 * before adding, because indices count from the start of the whole mesh.
 */
#include "platform/sdl/mesh.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float pi = 3.14159265358979f;

// Clamped before the conversion, since a float outside the range of Uint8 has no defined result
// there. Halves round up: 0.5 gives 127.5 and so 128.
Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

Point lerp(Point a, Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

float length(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Bulge: points of the unit square move along the radius from its centre; intensity 1 changes nothing,
// above 1 the middle swells, below 1 it shrinks. The square's inscribed circle's edge and all beyond stay
// put.
Point bulge(Point st, float intensity) {
    float dx = st.x - 0.5f, dy = st.y - 0.5f;
    // The radius is measured in half sides, so 1 is the inscribed circle.
    float r = std::hypot(dx, dy) / 0.5f;
    // The centre has no direction to move in, and dividing by its radius would fail.
    if (r <= 1e-6f || r >= 1.f) return st;
    // The floor keeps the exponent at 20 or less and rules out a division by zero.
    float k = std::max(intensity, 0.05f);
    // With intensity 2, a point at r = 0.25 goes to 0.25 ^ 0.5 = 0.5, so it is moved to twice its
    // distance.
    float scale = std::pow(r, 1.f / k) / r;
    return {0.5f + dx * scale, 0.5f + dy * scale};
}

// Wobble: travelling ripples across the picture, amplitude in local pixels at a quarter of the value.
Point wobble(Point st, float amplitude, double timeMs, float width, float height) {
    // The time wraps at 1000 seconds, in double, so that the float phase stays precise. The wrap
    // does not show: the first ripple has then made 1000 whole turns and the second, at 0.8 of the
    // speed, 800.
    float phase = static_cast<float>(std::fmod(timeMs / 1000.0, 1000.0)) * 2 * pi;
    float dx = amplitude * 0.25f * std::sin(2 * pi * 2.5f * st.y + phase);
    float dy = amplitude * 0.125f * std::sin(2 * pi * 2.f * st.x + phase * 0.8f);
    // The shifts are in local pixels and the point in fractions of the picture, hence the
    // division. A side of zero length gets no shift.
    return {st.x + (width > 0 ? dx / width : 0), st.y + (height > 0 ? dy / height : 0)};
}

// Linear wipe: the part of the picture from the side opposite `direction` up to `progress` shows; 0 shows
// nothing, 1 everything, with a soft edge `smoothness` wide.
float wipeAlpha(Point st, const Filter& f) {
    float len = std::hypot(f.directionX, f.directionY);
    // A direction of zero length counts as pointing right.
    float dx = len > 0 ? f.directionX / len : 1, dy = len > 0 ? f.directionY / len : 0;
    // These are the least and greatest projections of the unit square's corners on the direction,
    // so t runs from 0 to 1 whichever way it points. For (-1, 0) they are -1 and 0, and the right
    // edge gets t = 0.
    float lo = std::min(0.f, dx) + std::min(0.f, dy), hi = std::max(0.f, dx) + std::max(0.f, dy);
    float t = hi > lo ? (st.x * dx + st.y * dy - lo) / (hi - lo) : 0;
    float s = std::max(f.smoothness, 0.f);
    // The far edge has t = 1, which is not below a progress of 1, so a finished wipe needs its own
    // test.
    if (s <= 0) return t < f.progress || f.progress >= 1 ? 1.f : 0.f;
    // Progress is stretched by the width of the soft edge so that the edge has left the picture at
    // 1. With s = 0.2 and progress 0.5, all up to t = 0.4 shows fully and nothing shows from 0.6.
    return std::clamp((f.progress * (1 + s) - t) / s, 0.f, 1.f);
}

}  // namespace

// The opacity goes into the alpha first and the alpha into each channel: {1, 0.5, 0, 1} at opacity
// 0.5 gives 128, 64, 0, 128.
SDL_Color premultiplied(Color c, float opacity) {
    float a = std::clamp(c.a * opacity, 0.f, 1.f);
    return {toByte(c.r * a), toByte(c.g * a), toByte(c.b * a), toByte(a)};
}

// The 0.25 must match the horizontal factor in wobble, whose vertical shift is half as large.
// Bulge keeps its points inside the square, so it needs no margin.
float filterMargin(const Filter& filter) {
    return filter.kind == FilterKind::wobble ? std::fabs(filter.amplitude) * 0.25f : 0.f;
}

void appendQuad(Mesh& mesh, const QuadSpec& quad, const Affine& toTarget) {
    const auto& c = quad.corners;  // 0 TL, 1 BL, 2 BR, 3 TR
    FilterKind kind = quad.filter ? quad.filter->kind : FilterKind::none;
    // The diagonals of a parallelogram share their midpoint, so opposite corners have equal sums.
    // An affine transform keeps this true, so testing the local corners is enough.
    bool parallelogram = std::fabs(c[0].x + c[2].x - c[1].x - c[3].x) < 1e-3f &&
                         std::fabs(c[0].y + c[2].y - c[1].y - c[3].y) < 1e-3f;
    // Filters are worked out at the grid points and interpolated between them, so they need a
    // finer grid than bent corners do.
    int n = kind == FilterKind::linearWipe                            ? 32
            : kind == FilterKind::bulge || kind == FilterKind::wobble ? 24
            : parallelogram                                           ? 1
                                                                      : 8;
    float width = length(c[0], c[3]), height = length(c[0], c[1]);
    int base = static_cast<int>(mesh.vertices.size());
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            Point st{static_cast<float>(i) / n, static_cast<float>(j) / n};
            float alpha = 1;
            // The texture coordinate keeps the even position st while the vertex goes to the moved
            // position at, which is how a filter bends the picture.
            Point at = st;
            if (kind == FilterKind::bulge) at = bulge(st, quad.filter->intensity);
            if (kind == FilterKind::wobble)
                at = wobble(st, quad.filter->amplitude, quad.timeMs, width, height);
            if (kind == FilterKind::linearWipe) {
                // The wipe is measured over the whole filtered picture, so a label covering part
                // of it is uncovered together with what lies around it.
                const Bounds& area = quad.filterArea;
                alpha = wipeAlpha({area.xMin + st.x * area.width(), area.yMin + st.y * area.height()},
                                  *quad.filter);
            }
            // Bilinear between the four corners.
            Point local = lerp(lerp(c[0], c[3], at.x), lerp(c[1], c[2], at.x), at.y);
            Point p = toTarget.apply(local);
            SDL_Vertex v;
            v.position = {p.x, p.y};
            v.color = premultiplied(quad.color, quad.opacity * alpha);
            v.tex_coord = {quad.u0 + (quad.u1 - quad.u0) * st.x, quad.v0 + (quad.v1 - quad.v0) * st.y};
            mesh.vertices.push_back(v);
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // A row has n + 1 vertices, so d and e lie right below a and b. For n = 1 the
            // triangles are 0, 1, 3 and 0, 3, 2.
            int a = base + j * (n + 1) + i, b = a + 1, d = a + n + 1, e = d + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, e, a, e, d});
        }
    }
}

std::vector<int> triangulate(const std::vector<Point>& outline) {
    std::vector<int> out;
    int n = static_cast<int>(outline.size());
    if (n < 3) return out;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Point &p = outline[i], &q = outline[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    // Twice the signed area tells the winding, and multiplying by its sign lets the corner tests
    // below serve both.
    float sign = area >= 0 ? 1.f : -1.f;
    auto cross = [](Point o, Point a, Point b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<int> left(n);
    for (int i = 0; i < n; ++i) left[i] = i;
    int guard = 0;
    // Each round cuts off one corner and starts over with the shorter list; a square loses one
    // corner and its last three points make the second triangle.
    while (left.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        int m = static_cast<int>(left.size());
        for (int i = 0; i < m; ++i) {
            int ia = left[(i + m - 1) % m], ib = left[i], ic = left[(i + 1) % m];
            Point a = outline[ia], b = outline[ib], c = outline[ic];
            if (cross(a, b, c) * sign <= 0) continue;  // reflex corner: not an ear
            bool inside = false;
            for (int k : left) {
                if (k == ia || k == ib || k == ic) continue;
                Point p = outline[k];
                // Points on an edge count as inside, so a repeated point blocks the corner it lies
                // on.
                if (cross(a, b, p) * sign >= 0 && cross(b, c, p) * sign >= 0 && cross(c, a, p) * sign >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.insert(out.end(), {ia, ib, ic});
            // The indices and m are stale after the erase, so the search begins again.
            left.erase(left.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-crossing outline: draw what could be clipped
    }
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

// The outline is triangulated before the transform, which is valid because an affine map keeps
// triangles intact. Fewer than three points add vertices but no indices. The colour is stored as
// given, so it must already be premultiplied.
void appendPolygon(Mesh& mesh, const std::vector<Point>& outline, SDL_Color color, const Affine& toTarget) {
    int base = static_cast<int>(mesh.vertices.size());
    for (Point p : outline) {
        Point q = toTarget.apply(p);
        mesh.vertices.push_back({{q.x, q.y}, color, {0, 0}});
    }
    for (int i : triangulate(outline)) mesh.indices.push_back(base + i);
}

void appendStroke(Mesh& mesh, const std::vector<Point>& outline, float width, SDL_Color color,
                  const Affine& toTarget) {
    int n = static_cast<int>(outline.size());
    if (n < 2 || width <= 0) return;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Point &p = outline[i], &q = outline[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    // Turns the normals inward for either winding, which is what makes one vertex of each pair the
    // outer one.
    float side = area >= 0 ? 1.f : -1.f;
    auto normal = [&](Point a, Point b) {
        float len = std::max(length(a, b), 1e-6f);
        return Point{-(b.y - a.y) / len * side, (b.x - a.x) / len * side};
    };
    int base = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < n; ++i) {
        Point prev = outline[(i + n - 1) % n], p = outline[i], next = outline[(i + 1) % n];
        Point n1 = normal(prev, p), n2 = normal(p, next);
        Point m{n1.x + n2.x, n1.y + n2.y};
        // Where the outline doubles back, the two normals cancel out, and the floor prevents a
        // division by zero.
        float ml = std::max(std::hypot(m.x, m.y), 1e-6f);
        m = {m.x / ml, m.y / ml};
        // A mitre reaches further than half the width, by the cosine of half the turn: at a right
        // angle a width of 10 gives 5 / 0.707 = 7.07. The floor of 0.25 holds sharp corners to
        // twice the width.
        float reach = std::min(width / 2 / std::max(m.x * n2.x + m.y * n2.y, 0.25f), width * 2);
        Point outer = toTarget.apply({p.x - m.x * reach, p.y - m.y * reach});
        Point inner = toTarget.apply({p.x + m.x * reach, p.y + m.y * reach});
        mesh.vertices.push_back({{outer.x, outer.y}, color, {0, 0}});
        mesh.vertices.push_back({{inner.x, inner.y}, color, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        // Outer and inner vertices alternate, and the modulo joins the last pair to the first to
        // close the band.
        int a = base + 2 * i, b = a + 1, c = base + 2 * ((i + 1) % n), d = c + 1;
        mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
    }
}

std::vector<Point> roundedRectOutline(Bounds box, float radius, int segmentsPerCorner) {
    // The radius is held to half the shorter side, so that opposite corners cannot cross.
    float r = std::clamp(radius, 0.f, std::min(box.width(), box.height()) / 2);
    if (r <= 0)
        return {{box.xMin, box.yMin}, {box.xMin, box.yMax}, {box.xMax, box.yMax}, {box.xMax, box.yMin}};
    std::vector<Point> out;
    // Corners in the order top-left, bottom-left, bottom-right, top-right (the same turn as a plain rect).
    const Point centres[4] = {{box.xMin + r, box.yMin + r},
                              {box.xMin + r, box.yMax - r},
                              {box.xMax - r, box.yMax - r},
                              {box.xMax - r, box.yMin + r}};
    // Since y points down and the sine is subtracted, 90 degrees is the top and 180 the left. The
    // top-left corner thus runs from the top edge to the left edge.
    const float starts[4] = {90, 180, 270, 0};
    for (int k = 0; k < 4; ++k) {
        // Both ends of each arc are included, and the straight sides come from joining one arc's
        // end to the next one's start. segmentsPerCorner must be at least 1, as it is a divisor.
        for (int s = 0; s <= segmentsPerCorner; ++s) {
            float angle = (starts[k] + 90.f * s / segmentsPerCorner) * pi / 180.f;
            const Point p{centres[k].x + r * std::cos(angle), centres[k].y - r * std::sin(angle)};
            // With the radius at half a side, neighbouring corners meet in one point: a repeated point would
            // stop the triangulation early and leave a stripe undrawn.
            if (!out.empty() && std::fabs(out.back().x - p.x) < 1e-3f && std::fabs(out.back().y - p.y) < 1e-3f)
                continue;
            out.push_back(p);
        }
    }
    // The last arc ends on the top edge where the first began, so the two points coincide when the
    // radius is half the width.
    if (out.size() > 1 && std::fabs(out.back().x - out.front().x) < 1e-3f &&
        std::fabs(out.back().y - out.front().y) < 1e-3f)
        out.pop_back();
    return out;
}

std::vector<Point> circleOutline(float radius, int segments) {
    std::vector<Point> out;
    // Stops one step short of the full turn, because the outline closes by itself.
    for (int i = 0; i < segments; ++i) {
        float angle = 2 * pi * i / segments;
        out.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return out;
}

int circleSegments(float screenRadius) {
    // A radius of 52 gives 31.2, rounded up to 32; a radius of 10 is raised to 12 and one of 300
    // is cut to 128.
    return std::clamp(static_cast<int>(std::ceil(screenRadius * 0.6f)), 12, 128);
}

}  // namespace platform
