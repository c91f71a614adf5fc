// An animated sprite cut from an image sheet (a rocket's flare, a fuse's spark, an explosion): frames of one
// size, each in a cell with a 1-pixel border, played as one sequence "play" in `passTime` ms, looping for
// ever or a number of passes. Made paused on its first frame; the scene shows and plays it when its moment
// comes. Sprites are display objects: they go with the scene, and cleanUp() has nothing of them to stop.
//
//     auto flare = sheetSprite(kit, {"images/kv_imagesheet_rocketflare.jpg", {148, 208}, 18, 600}, {27, -18},
//                              rocket.get());
#pragma once

#include <string>

#include "world/kit/scene_kit.h"

namespace creek {

struct SheetArt {
    std::string file{};
    Size frameSize{};
    int frames = 1;
    double passTime = 1000;
    int passes = 0;  // 0 loops for ever
    platform::BlendMode blend = platform::BlendMode::additive;
};

platform::Ptr<platform::Sprite> sheetSprite(SceneKit& kit, const SheetArt& art, Pos at,
                                            platform::Group* parent = nullptr);

}  // namespace creek
