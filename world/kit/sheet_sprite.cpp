/*
 * Builds an image sheet from the art's description, puts a one-sequence sprite on it, then sets
 * its position and blend mode.
 */
#include "world/kit/sheet_sprite.h"

namespace creek {

platform::Ptr<platform::Sprite> sheetSprite(SceneKit& kit, const SheetArt& art, Pos at,
                                            platform::Group* parent) {
    auto& display = kit.game.engine.display;
    auto sheet =
        display.newImageSheet(art.file, int(art.frameSize.width), int(art.frameSize.height), art.frames);
    // Without a parent the sprite joins the scene's view. The sequence starts at frame 1 and
    // covers the whole sheet.
    auto sprite = display.newSprite(
        parent ? parent : &kit.view(), sheet,
        {{.name = "play", .start = 1, .count = art.frames, .time = art.passTime, .loopCount = art.passes}});
    sprite->x = at.x;
    sprite->y = at.y;
    sprite->blendMode = art.blend;
    return sprite;
}

}  // namespace creek
