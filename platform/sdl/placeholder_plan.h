// How the frame's placeholders are drawn so that everything written on screen stays readable, worked out over
// the whole tree before it is drawn (what lies over a placeholder is only known then):
// - text drawn on a placeholder has an opaque colour beneath it that contrasts with its ink (4.5:1 or more):
//   the whole fill of a placeholder with nothing beneath it (a screen's background), else a patch behind
//   the text alone, so that an overlay stays see-through elsewhere;
// - a placeholder for a JPEG hides what lies beneath it, as the picture would (a JPEG has no see-through
//   pixel), in the colour today's see-through fill shows over black;
// - a placeholder's label keeps clear of text the game draws and of the labels and JPEG placeholders above
//   it: it moves to a free part of its rectangle, or is left out where none is free;
// - its ink contrasts with the fill it lies on.
// Everything else keeps the plain look: a frame, a light see-through fill and the label in the middle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/display/display.h"

namespace platform {

// A missing picture's colour, told apart from its neighbours by hue, from its file name.
Color placeholderColor(const std::string& name);
// The colour brightened toward white: the label's ink over the plain see-through fill.
Color lighter(Color c);

// WCAG relative luminance of an sRGB colour (its alpha left out), and the contrast ratio of two colours.
float relativeLuminance(Color c);
float contrastRatio(Color a, Color b);
// The colour nearest `base`, mixed toward white or black (the side that can go further from every colour of
// `against`), whose contrast with each of them reaches `ratio` where it can. Opaque.
Color contrastingColor(Color base, const std::vector<Color>& against, float ratio);

// How one placeholder is drawn.
struct PlaceholderLook {
    std::optional<Color> fill;    // opaque, in place of the see-through fill
    std::vector<Bounds> patches;  // local, opaque in patchColour, behind the text that lies on it
    Color patchColour;
    bool labelShown = true;
    Bounds label;  // where its label lies, in the object's local space
    Color ink;
};

// A missing picture as drawn: the file that names its colour and the label it shows.
struct PlaceholderArt {
    std::string file, label;
};

// Where a label of that size (screen pixels) lies centred on a local box seen at `scale` screen pixels a
// unit, shrunk to fit inside it; empty when the box has no room at all.
Bounds centredLabel(const Bounds& box, Size labelPixels, float scale);

class PlaceholderPlan {
  public:
    // What a drawn object shows while its picture is missing; nothing while it draws its picture.
    using ArtOf = std::function<std::optional<PlaceholderArt>(const DisplayObject&)>;
    // A label's size on screen at its own text size, in pixels; nothing when it cannot be set.
    using LabelSize = std::function<std::optional<Size>(const std::string&)>;

    // Plans every placeholder of the tree, as it would be drawn from `root` with no transform.
    void plan(const Group& root, const ArtOf& artOf, const LabelSize& labelSize);
    // The look of a placeholder planned in the last plan (nothing for one that was not: inside a snapshot).
    const PlaceholderLook* find(const DisplayObject& obj) const;
    // Calls `each` with the look of every planned placeholder inside `ancestor` (itself included).
    void forEachWithin(const DisplayObject& ancestor,
                       const std::function<void(const PlaceholderLook&)>& each) const;

  private:
    std::vector<std::pair<const DisplayObject*, PlaceholderLook>> order_;  // in drawing order
    std::unordered_map<const DisplayObject*, std::size_t> looks_;          // index into order_
};

}  // namespace platform
