// Close-up of the stone closet in the culvert wall: the dynamite, the bottle rocket and vase shard 4, each
// taken with a tap on it, in any order.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupStonecloset : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_stonecloset_bg.jpg");
        item(kit, "images/kv_closeup_stonecloset_dynamite.jpg", {437, 414}, {dynamiteTaken, dynamite, 41});
        item(kit, "images/kv_closeup_stonecloset_rocket.jpg", {618, 137},
             {bottleRocketTaken, bottleRocket, 42});
        item(kit, "images/kv_closeup_stonecloset_shard.jpg", {352, 192}, {vaseShard4Taken, vaseShard4, 61});
        kit.loopSound("kv_sfx_insideculvertwater", 0.3);
    }

    // The item's own picture is its spot, touchable once hidden too, and answers until the item is taken.
    static void item(SceneKit& kit, const std::string& file, Pos at, Take take) {
        auto art = kit.overlay(file, at, !kit.is(take.slot));
        take.hide = art;
        kit.takeSpot(art, std::move(take));
    }
};

CREEK_SCENE("kv_closeup_stonecloset", KvCloseupStonecloset);

}  // namespace creek
