// In front of Geneva's house: the lost-cat sign on her fence, with the can of cat food pinned to it, and the
// way up onto her porch. The back strip leads to the forest gate.
#include "world/kit/scene_kit.h"

namespace creek {

class KvOutsidegenevas : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_outsidegenevas_bg.jpg");
        kit.overlay("images/kv_outsidegenevas_catfood.jpg", {288, 364}, !kit.is(catFoodTaken));
        kit.overlay("images/kv_outsidegenevas_genevagone.jpg", {855, 353}, !kit.is(loveLettersGiven));

        // Once Geneva has left, the porch is the empty one.
        kit.spot("Geneva's door", Box{550, 600, {800, 340}}, [&kit] {
            kit.zoomInto(kit.is(loveLettersGiven) ? "kv_genevasporch2" : "kv_genevasporch", {800, 340});
        });
        // The sign has nothing more to say once the cat is back with her.
        kit.closeUpSpotUntil(Box{250, 400, {250, 380}}, "kv_closeup_lostcatsign", catGivenToGeneva);
        kit.backStrip("kv_outsidegate");
        game.saveMapLocation(6);
    }
};

CREEK_SCENE("kv_outsidegenevas", KvOutsidegenevas);

}  // namespace creek
