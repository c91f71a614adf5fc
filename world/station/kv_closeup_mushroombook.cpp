// The field guide to poisonous mushrooms on the ranger's desk.
#include "world/kit/scene_kit.h"

namespace creek {

// Shows the desk with the field guide on it and lets the player take the guide, which sets the
// flag that picks the background.
class KvCloseupMushroombook : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        // Chosen once, on entry, so taking the guide doesn't swap this image during the visit.
        kit.background(kit.is(fieldGuideTaken) ? "images/kv_closeup_mushroombook_bg2.jpg"
                                               : "images/kv_closeup_mushroombook_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_mushroombook_book.jpg", {471, 326},
                            {.slot = fieldGuideTaken, .item = fieldGuide, .line = 24}, Size{580, 620});
    }
};

CREEK_SCENE("kv_closeup_mushroombook", KvCloseupMushroombook);

}  // namespace creek
