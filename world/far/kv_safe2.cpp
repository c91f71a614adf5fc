// The blown safe, its door torn off; the camera and an old photograph lie inside. A way leads on into the
// woods.
#include "world/kit/scene_kit.h"

namespace creek {

class KvSafe2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box woodsSpot{550, 726, {200, 320}};
    static constexpr Box safeSpot{500, 726, {800, 320}};

    void build(SceneKit& kit) override {
        kit.background("images/kv_safe2_bg.jpg");
        kit.overlay("images/kv_safe2_camera.jpg", {751, 317}, !kit.is(cameraTaken));
        kit.overlay("images/kv_safe2_photo.png", {678, 286}, !kit.is(oldPhotoTaken));
        kit.spot("to woods 8", woodsSpot, [&kit] { kit.zoomInto("kv_woods8", woodsSpot.centre); });
        kit.closeUpSpotUntil(safeSpot, "kv_closeup_safe", {cameraTaken, oldPhotoTaken});
        kit.backStrip("kv_clearing");
        game.saveMapLocation(69);
    }
};

CREEK_SCENE("kv_safe2", KvSafe2);

}  // namespace creek
