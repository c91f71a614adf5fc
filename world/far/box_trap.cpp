/*
 * Draws the box as four images whose places stay fixed while their corner offsets give it its
 * shape. One constant table holds the picture, place and offsets of each face, and trapCorners is
 * the single way to its offsets. Building sets a pose at once and bending tweens to one, so both
 * end on the same numbers.
 */
#include "world/far/box_trap.h"

#include <array>

namespace creek {

namespace {

struct FaceArt {
    const char* file;
    Pos place;
    std::array<platform::CornerOffsets, 3> poses;  // flat, propped, lift; corners 1 to 4
};

// Rows follow the order of TrapFace and the poses in each row that of TrapPose, since both enums
// are cast straight to indexes. Reordering either enum means reordering this table.
const std::array<FaceArt, 4> faces{{
    {"images/kv_closeup_boxtrap_boxbottom.jpg",
     {594, 358},
     {{{-44, 205, 280, -80, 25, -42, -290, 295},
       {-13, 24, 300, -80, 25, -40, -245, 63},
       {0, -1, 300, -80, 25, -40, -230, 50}}}},
    {"images/kv_closeup_boxtrap_boxtop.jpg",
     {552, 322},
     {{{-2, 0, 237, -213, 82, -258, -140, -30},
       {133, -160, 378, -426, 165, -235, -20, 36},
       {153, -180, 400, -434, 177, -235, -30, 16}}}},
    {"images/kv_closeup_boxtrap_boxfront.jpg",
     {461, 323},
     {{{0, -1, 0, -38, -71, 53, -60, 66},
       {134, -163, 32, -220, -20, -181, 78, -147},
       {155, -181, 44, -246, -14, -195, 100, -155}}}},
    {"images/kv_closeup_boxtrap_boxside.jpg",
     {791, 388},
     {{{0, 0, -12, -12, -174, -71, -160, -44},
       {140, -213, 38, -248, -174, -71, -78, -26},
       {160, -220, 46, -260, -174, -71, -66, -24}}}},
}};

}  // namespace

// For example, front and propped read faces[2].poses[1], the row that starts 134, -163. The
// indexes are not range-checked.
platform::CornerOffsets trapCorners(TrapFace face, TrapPose pose) {
    return faces[std::size_t(face)].poses[std::size_t(pose)];
}

platform::Ptr<platform::Image> BoxTrap::face(SceneKit& kit, platform::Group& group, TrapFace which,
                                             TrapPose pose) {
    const auto& art = faces[std::size_t(which)];
    auto img = kit.image(art.file, art.place, {}, &group);
    img->path = trapCorners(which, pose);
    return img;
}

// A braced list is evaluated left to right, so the faces join the group in this order. It must
// also match the member order: all four have the same type, so a swap would still compile.
BoxTrap BoxTrap::build(SceneKit& kit, platform::Group& group, TrapPose pose) {
    return {face(kit, group, TrapFace::bottom, pose), face(kit, group, TrapFace::top, pose),
            face(kit, group, TrapFace::front, pose), face(kit, group, TrapFace::side, pose)};
}

// The targets are table values, not steps from the current pose. The options come by value, so
// clearing the callback after the first face, the bottom, leaves the caller's copy alone; all four
// tweens share one timing.
void BoxTrap::bend(SceneKit& kit, TrapPose pose, TweenOptions options) const {
    const std::array<std::pair<TrapFace, platform::Ptr<platform::Image>>, 4> all{
        {{TrapFace::bottom, bottom}, {TrapFace::top, top}, {TrapFace::front, front}, {TrapFace::side, side}}};
    for (const auto& [which, img] : all) {
        const auto c = trapCorners(which, pose);
        kit.to(img,
               {{Prop::x1, c.x1},
                {Prop::y1, c.y1},
                {Prop::x2, c.x2},
                {Prop::y2, c.y2},
                {Prop::x3, c.x3},
                {Prop::y3, c.y3},
                {Prop::x4, c.x4},
                {Prop::y4, c.y4}},
               options);
        options.onComplete = nullptr;  // one completion for the whole box
    }
}

}  // namespace creek
