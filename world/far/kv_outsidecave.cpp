// The mouth of the cave, dark without a light. A nook beside it hides a bottle cap and a shard of the vase;
// a path leads up to the gnawed tree at the gorge.
#include "world/kit/scene_kit.h"

namespace creek {

class KvOutsidecave : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box nookSpot{180, 160, {660, 260}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_outsidecave_bg.jpg");
        kit.overlay("images/kv_outsidecave_tree.jpg", {857, 46}, kit.is(beaverTreeChopped));
        kit.overlay("images/kv_outsidecave_cap.png", {646, 290}, !kit.is(bottleCap3Taken));
        kit.overlay("images/kv_outsidecave_shard.png", {670, 282}, !kit.is(vaseShard2Taken));

        // Only the lit lantern matters, wherever it is.
        kit.spot("into the cave", Box{550, 480, {320, 300}}, [this, &kit] {
            if (!kit.is(lanternLit)) return game.popText(12);
            if (game.removedHints[hintEnterCave] != 0) kit.solveHint(hintEnterCave);
            kit.goTo("kv_cave1");
        });
        kit.exit(Box{500, 500, {870, 210}}, "kv_beavertree");
        kit.closeUpSpotUntil(nookSpot, "kv_closeup_outsidecavenook", {bottleCap3Taken, vaseShard2Taken});
        kit.backStrip("kv_mapletree");
        game.saveMapLocation(76);
    }
};

CREEK_SCENE("kv_outsidecave", KvOutsidecave);

}  // namespace creek
