/*
 * Works out how placeholders should look so that text over them and their own labels stay
 * readable. plan has Walk flatten the display tree into a list in drawing order, then goes over
 * that list in passes: texts on each placeholder, fills and patches, label inks, label places. The
 * order matters, since inks and hiding depend on the fills chosen before. Objects are compared by
 * their screen bounds, while patches and label places are stored in the placeholder's local units.
 * The looks stay available through find and forEachWithin until the next plan.
 */
#include "platform/sdl/placeholder_plan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// The contrast asked of text on a placeholder, a little above the 4.5:1 of body text so that rounding to
// whole pixel values cannot take it below.
constexpr float textContrast = 4.8f;
// How much of its colour the plain see-through fill lays down.
constexpr float plainFillShare = 0.25f;

// The root of the area factor, a mean of both directions: 2 across and 8 down gives 4. The
// absolute value admits mirrored transforms.
float screenScale(const Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

// The result is an upright box, so for a rotated object it is larger than the object. The inverted
// start values make the first corner set all four sides.
Bounds screenBounds(const std::array<Point, 4>& corners, const Affine& m) {
    Bounds b{1e30f, 1e30f, -1e30f, -1e30f};
    for (Point c : corners) {
        const Point p = m.apply(c);
        b = {std::min(b.xMin, p.x), std::min(b.yMin, p.y), std::max(b.xMax, p.x), std::max(b.yMax, p.y)};
    }
    return b;
}

std::array<Point, 4> cornersOf(const Bounds& r) {
    return {Point{r.xMin, r.yMin}, Point{r.xMin, r.yMax}, Point{r.xMax, r.yMax}, Point{r.xMax, r.yMin}};
}

// More than half a unit must be shared in both directions, so boxes that merely touch, or overlap
// by rounding, do not count.
bool overlap(const Bounds& a, const Bounds& b) {
    return std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > 0.5f &&
           std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > 0.5f;
}

bool holds(const Bounds& outer, const Bounds& inner) {
    return outer.xMin <= inner.xMin && outer.yMin <= inner.yMin && outer.xMax >= inner.xMax &&
           outer.yMax >= inner.yMax;
}

// Compares from the end backwards and lowers the case of the file's letters alone, so the suffixes
// given must be lower case. "A.JPG" matches.
bool isJpeg(const std::string& file) {
    auto endsWith = [&](const char* suffix) {
        const std::string s(suffix);
        if (file.size() < s.size()) return false;
        return std::equal(s.rbegin(), s.rend(), file.rbegin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return endsWith(".jpg") || endsWith(".jpeg");
}

// The result is opaque whatever the alphas of the two colours.
Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1};
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// What the tree draws, in drawing order, as far as the plan needs it.
struct Drawn {
    // A cover hides what lies beneath it. Objects that fit none of the three kinds are left out of
    // the list.
    enum class Kind { placeholder, text, cover };
    Kind kind;
    // Points into the display tree, and plan stores it beyond its own run, so the looks are tied
    // to the life of these objects.
    const DisplayObject* obj;
    Affine m;
    Bounds screen;
    bool normalBlend;
    PlaceholderArt art;  // placeholders
    Color colour;        // a placeholder's colour, a text's ink
};

// Goes through the tree depth first and appends as it goes, so a higher index in drawn means drawn
// later and on top. It keeps a reference to the caller's function, which must outlive it.
class Walk {
  public:
    Walk(const PlaceholderPlan::ArtOf& artOf) : artOf_(artOf) {}
    std::vector<Drawn> drawn;

    void visit(const DisplayObject& obj, const Affine& parent, float parentAlpha) {
        // Leaves out the whole subtree, as does a group with no alpha just below.
        if (!obj.isVisible) return;
        if (obj.alpha <= 0) {
            // Art that waits at its place is drawn as its placeholder while transparent.
            if (obj.kind() != ObjectKind::image) return;
            const auto& image = static_cast<const Image&>(obj);
            if (image.waitingLabel.empty()) return;
            if (auto art = artOf_(obj)) {
                // The waiting label takes the place of the one that artOf gave.
                art->label = image.waitingLabel;
                addPlaceholder(obj, parent * obj.localTransform(), std::move(*art));
            }
            return;
        }
        // The accumulated alpha serves the cover test at the end: a picture at 0.8 in a group at
        // 0.8 comes to 0.64, which is under 0.7 and hides nothing.
        const float alpha = std::min(parentAlpha * obj.alpha, 1.f);
        const Affine m = parent * obj.localTransform();
        switch (obj.kind()) {
            case ObjectKind::group:
            case ObjectKind::emitter:
                for (const auto& child : static_cast<const Group&>(obj).children()) visit(*child, m, alpha);
                return;
            case ObjectKind::image:
            case ObjectKind::sprite:
                // An image or sprite for which artOf returns nothing is treated as a real picture
                // and goes on to the cover test.
                if (auto art = artOf_(obj)) {
                    addPlaceholder(obj, m, std::move(*art));
                    return;
                }
                break;
            case ObjectKind::text: {
                const auto& text = static_cast<const Text&>(obj);
                // A text with no lines has nothing to keep readable, so it gets no entry.
                if (!text.lines().empty())
                    drawn.push_back({Drawn::Kind::text,
                                     &obj,
                                     m,
                                     screenBounds(obj.localCorners(), m),
                                     obj.blendMode == BlendMode::normal,
                                     {},
                                     obj.tint});
                return;
            }
            default:
                break;
        }
        // A picture or a shape: what it covers is hidden when it is mostly opaque (a dimmer is not).
        if (obj.blendMode == BlendMode::normal && alpha * obj.tint.a >= 0.7f)
            drawn.push_back(
                {Drawn::Kind::cover, &obj, m, screenBounds(obj.localCorners(), m), true, {}, obj.tint});
    }

  private:
    void addPlaceholder(const DisplayObject& obj, const Affine& m, PlaceholderArt art) {
        // The colour comes from the file name, so each use of a file looks alike apart from its
        // tint.
        const Color colour = times(placeholderColor(art.file), obj.tint);
        drawn.push_back({Drawn::Kind::placeholder, &obj, m, screenBounds(obj.localCorners(), m),
                         obj.blendMode == BlendMode::normal, std::move(art), colour});
    }
    const PlaceholderPlan::ArtOf& artOf_;
};

// Where a label of local size w x h may go in a box: the middle first, then along its edges.
std::vector<Bounds> labelPlaces(const Bounds& box, float w, float h) {
    // A margin of 4% on each side fits with centredLabel, which keeps labels within 92% of the
    // box: in a box 100 wide, a label of 92 starts at 4 in every column.
    const float mx = box.width() * 0.04f, my = box.height() * 0.04f;
    const float xs[] = {(box.xMin + box.xMax - w) / 2, box.xMin + mx, box.xMax - w - mx};
    const float ys[] = {(box.yMin + box.yMax - h) / 2, box.yMin + my, box.yMax - h - my};
    // The pairs index xs and then ys: the middle, top and bottom of the centre column, then left
    // and right, and the corners last.
    const std::pair<int, int> order[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0},
                                         {1, 1}, {2, 1}, {1, 2}, {2, 2}};
    std::vector<Bounds> places;
    for (auto [i, j] : order) places.push_back({xs[i], ys[j], xs[i] + w, ys[j] + h});
    return places;
}

}  // namespace

// Goes halfway to white: 0.4 becomes 0.7. The alpha is kept.
Color lighter(Color c) { return {0.5f + c.r / 2, 0.5f + c.g / 2, 0.5f + c.b / 2, c.a}; }

Color placeholderColor(const std::string& name) {
    // A hash of the name, so the same name gives the same colour in every run. The unsigned
    // product wraps round on overflow, which is intended.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Different bits of the hash feed the hue, the saturation (0.35 to 0.64) and the value (0.6 to
    // 0.89), so the colours are neither garish nor very dark.
    float hue = static_cast<float>(h % 360), sat = 0.35f + static_cast<float>((h >> 9) % 30) / 100.f;
    float val = 0.6f + static_cast<float>((h >> 17) % 30) / 100.f;
    // Hue, saturation and value to RGB: c is the strongest channel, x the second, and m is added
    // to all. Hue 90, saturation 0.5 and value 0.8 give c = 0.4, x = 0.2, m = 0.4, and so {0.6,
    // 0.8, 0.4}.
    float c = val * sat, x = c * (1 - std::fabs(std::fmod(hue / 60.f, 2.f) - 1)), m = val - c;
    float r = 0, g = 0, b = 0;
    int sector = static_cast<int>(hue / 60.f) % 6;
    if (sector == 0)
        r = c, g = x;
    else if (sector == 1)
        r = x, g = c;
    else if (sector == 2)
        g = c, b = x;
    else if (sector == 3)
        g = x, b = c;
    else if (sector == 4)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

float relativeLuminance(Color c) {
    auto linear = [](float v) {
        // Tints can push a channel out of range, so it is clamped before the power is taken.
        v = std::clamp(v, 0.f, 1.f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrastRatio(Color a, Color b) {
    const float la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Moves base toward white or black just far enough to reach the ratio against every colour given,
// which keeps as much of its hue as possible. If even the far end falls short, the far end is
// returned. The result is opaque.
Color contrastingColor(Color base, const std::vector<Color>& against, float ratio) {
    const Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
    auto worst = [&](Color c) {
        // With no colours to compare, this large value stands and base is returned as it is.
        float least = 1e9f;
        for (Color other : against) least = std::min(least, contrastRatio(c, other));
        return least;
    };
    // Judged by the least favourable colour, so one ink that is hard to contrast with can decide
    // the direction.
    const Color toward = worst(white) >= worst(black) ? white : black;
    // The contrast grows as the colour goes toward the far end: the least mix that reaches the ratio.
    float low = 0, high = 1;
    if (worst(mix(base, toward, 0)) >= ratio) return mix(base, toward, 0);
    // Halves the range 24 times. high moves only to a mix that passed, so it is the one to return.
    for (int step = 0; step < 24; ++step) {
        const float mid = (low + high) / 2;
        (worst(mix(base, toward, mid)) >= ratio ? high : low) = mid;
    }
    return mix(base, toward, high);
}

// The label's pixels are divided by the scale to get local units, then shrunk to fit, never
// enlarged. A label of 200 x 20 pixels at scale 2 is 100 x 10; in a box 50 wide and 50 high it
// shrinks by 0.46 to 46 x 4.6. An empty result means that there is no room for a label.
Bounds centredLabel(const Bounds& box, Size labelPixels, float scale) {
    if (scale <= 0 || labelPixels.width <= 0 || labelPixels.height <= 0) return {};
    float w = labelPixels.width / scale, h = labelPixels.height / scale;
    const float fit = std::min({1.f, box.width() * 0.92f / w, box.height() * 0.92f / h});
    if (fit <= 0) return {};
    w *= fit;
    h *= fit;
    const float x0 = (box.xMin + box.xMax - w) / 2, y0 = (box.yMin + box.yMax - h) / 2;
    return {x0, y0, x0 + w, y0 + h};
}

void PlaceholderPlan::plan(const Group& root, const ArtOf& artOf, const LabelSize& labelSize) {
    // This invalidates the pointers that find handed out earlier, as they point into order_.
    looks_.clear();
    order_.clear();
    Walk walk(artOf);
    walk.visit(root, Affine{}, 1);
    const auto& drawn = walk.drawn;
    const std::size_t n = drawn.size();

    // The inks of the text that lies on each placeholder: the placeholders beneath a text, down to the first
    // that holds it whole or to a picture or shape that hides what lies beneath.
    std::vector<std::vector<std::size_t>> textsOn(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (drawn[i].kind != Drawn::Kind::text) continue;
        // The test comes before the decrement, so the unsigned index stops at 0 without wrapping.
        // It starts with the item right below the text.
        for (std::size_t j = i; j-- > 0;) {
            const Drawn& below = drawn[j];
            if (!overlap(below.screen, drawn[i].screen) || below.kind == Drawn::Kind::text) continue;
            if (below.kind == Drawn::Kind::cover) break;
            if (!below.normalBlend) continue;  // frame and label only: the text lies on what is beneath
            // A text that straddles two placeholders is recorded on both, since each must contrast
            // with it.
            textsOn[j].push_back(i);
            if (holds(below.screen, drawn[i].screen)) break;
        }
    }

    // Shares its indices with drawn; entries for texts and covers stay unused.
    std::vector<PlaceholderLook> looks(n);
    for (std::size_t p = 0; p < n; ++p) {
        const Drawn& d = drawn[p];
        if (d.kind != Drawn::Kind::placeholder || !d.normalBlend) continue;
        // JPEG has no transparency, so the placeholder is opaque too: a quarter of its colour over
        // black, 0.8 becoming 0.2.
        if (isJpeg(d.art.file)) looks[p].fill = mix(Color{0, 0, 0, 1}, d.colour, plainFillShare);
        if (textsOn[p].empty()) continue;
        std::vector<Color> inks;
        for (std::size_t t : textsOn[p]) inks.push_back(drawn[t].colour);
        const Color colour = contrastingColor(d.colour, inks, textContrast);
        // With nothing drawn beneath, an opaque fill hides nothing, so the whole placeholder can
        // take the contrasting colour, replacing the dark JPEG fill.
        const bool onNothing =
            std::none_of(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(p),
                         [&](const Drawn& below) { return overlap(below.screen, d.screen); });
        if (onNothing) {
            looks[p].fill = colour;
            continue;
        }
        // Something lies beneath, so the contrasting colour goes only behind the texts and the
        // rest stays as it was.
        looks[p].patchColour = colour;
        const Affine toLocal = d.m.inverse();
        // Four screen pixels in local units: at scale 2 that is 2. The floor guards against a
        // scale of zero.
        const float margin = 4 / std::max(1e-3f, screenScale(d.m));  // a few pixels round the text
        const Bounds box = d.obj->localBox();
        for (std::size_t t : textsOn[p]) {
            // Mapping the screen box back gives an upright local box around it, which under
            // rotation is larger than the text but still covers it.
            const Bounds local = screenBounds(cornersOf(drawn[t].screen), toLocal);
            const Bounds patch{
                std::max(box.xMin, local.xMin - margin), std::max(box.yMin, local.yMin - margin),
                std::min(box.xMax, local.xMax + margin), std::min(box.yMax, local.yMax + margin)};
            // Cutting a patch to the placeholder's box can leave nothing of it.
            if (patch.width() > 0 && patch.height() > 0) looks[p].patches.push_back(patch);
        }
    }

    // The label's ink, against the surface it lies on: its own opaque fill, else its see-through fill over
    // the first opaque placeholder fill beneath its middle (black where there is none, or a picture).
    for (std::size_t p = 0; p < n; ++p) {
        const Drawn& d = drawn[p];
        if (d.kind != Drawn::Kind::placeholder) continue;
        Color surface{0, 0, 0, 1};
        if (looks[p].fill) {
            surface = *looks[p].fill;
        } else {
            const Point middle{(d.screen.xMin + d.screen.xMax) / 2, (d.screen.yMin + d.screen.yMax) / 2};
            // A spot 2 units wide rather than a point, because overlap asks for more than half a
            // unit in both directions.
            const Bounds spot{middle.x - 1, middle.y - 1, middle.x + 1, middle.y + 1};
            for (std::size_t j = p; j-- > 0;) {
                // Searches downward from the placeholder. A see-through placeholder on the way is
                // passed over, and a cover ends the search with the surface still black.
                if (!overlap(drawn[j].screen, spot) || drawn[j].kind == Drawn::Kind::text) continue;
                if (drawn[j].kind == Drawn::Kind::cover) break;
                if (looks[j].fill) {
                    surface = *looks[j].fill;
                    break;
                }
            }
            if (d.normalBlend) surface = mix(surface, d.colour, plainFillShare);
        }
        // The plain light ink where it reads best (on every dark surface), else one that contrasts.
        const Color plain = lighter(d.colour),
                    contrasting = contrastingColor(d.colour, {surface}, textContrast);
        // On some middle greys neither white nor black reaches 4.8; both can come to about 4.58.
        // The plain ink then has only to do as well as the contrasting one.
        looks[p].ink =
            contrastRatio(plain, surface) >= std::min(textContrast, contrastRatio(contrasting, surface))
                ? plain
                : contrasting;
    }

    // Labels from the top down: each keeps clear of the game's text, of the labels placed above it and of
    // what hides it (pictures and JPEG placeholders above it). The same words already shown over it are not
    // said again.
    std::vector<Bounds> texts;
    for (const auto& d : drawn)
        if (d.kind == Drawn::Kind::text) texts.push_back(d.screen);
    // screen is where the label went and owner the whole placeholder it belongs to. label points
    // into drawn, which no longer changes.
    struct Placed {
        Bounds screen, owner;
        const std::string* label;
    };
    std::vector<Placed> placed;
    for (std::size_t p = n; p-- > 0;) {
        const Drawn& d = drawn[p];
        if (d.kind != Drawn::Kind::placeholder) continue;
        PlaceholderLook& look = looks[p];
        look.labelShown = false;
        // Only labels that found a place are in the list, so a label that was dropped above does
        // not silence the same words here.
        const bool repeated = std::any_of(placed.begin(), placed.end(), [&](const Placed& above) {
            return *above.label == d.art.label && overlap(above.owner, d.screen);
        });
        // When labelSize gives no size, the placeholder goes without a label.
        const auto size = labelSize(d.art.label);
        const Bounds box = d.obj->localBox();
        const Bounds centred = size ? centredLabel(box, *size, screenScale(d.m)) : Bounds{};
        if (!repeated && centred.width() > 0) {
            auto hidden = [&](const Bounds& screen) {
                for (const auto& t : texts)
                    if (overlap(t, screen)) return true;
                for (const auto& above : placed)
                    if (overlap(above.screen, screen)) return true;
                // Starts at p + 1, since only what is drawn later can hide the label. A
                // placeholder without a fill is see-through and does not count.
                for (std::size_t q = p + 1; q < n; ++q) {
                    const Drawn& over = drawn[q];
                    const bool hides = over.kind == Drawn::Kind::cover ||
                                       (over.kind == Drawn::Kind::placeholder && looks[q].fill.has_value());
                    if (hides && overlap(over.screen, screen)) return true;
                }
                return false;
            };
            // The first free place wins. If all nine are hidden, labelShown stays false.
            for (const Bounds& place : labelPlaces(box, centred.width(), centred.height())) {
                const Bounds screen = screenBounds(cornersOf(place), d.m);
                if (hidden(screen)) continue;
                look.label = place;
                look.labelShown = true;
                placed.push_back({screen, d.screen, &d.art.label});
                break;
            }
        }
    }

    for (std::size_t p = 0; p < n; ++p) {
        if (drawn[p].kind != Drawn::Kind::placeholder) continue;
        // Stores an index and not a pointer, because order_ may move its elements as it grows.
        looks_[drawn[p].obj] = order_.size();
        order_.push_back({drawn[p].obj, looks[p]});
    }
}

// Returns null for an object that the last plan did not list as a placeholder. The pointer holds
// until the next plan.
const PlaceholderLook* PlaceholderPlan::find(const DisplayObject& obj) const {
    const auto it = looks_.find(&obj);
    return it == looks_.end() ? nullptr : &order_[it->second].second;
}

void PlaceholderPlan::forEachWithin(const DisplayObject& ancestor,
                                    const std::function<void(const PlaceholderLook&)>& each) const {
    for (const auto& [obj, look] : order_) {
        // The climb starts at the object itself, so a placeholder passed as the ancestor gets its
        // own look too. It follows the parents of now, not those at planning time, and the planned
        // objects must still exist.
        for (const DisplayObject* up = obj; up; up = up->parent()) {
            if (up == &ancestor) {
                each(look);
                break;
            }
        }
    }
}

}  // namespace platform
