// The hidden toolbox behind the waterfall, open: the lantern battery lies in it.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupBatterybox : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_batterybox_bg.jpg");
        kit.emptiedTakeSpot("images/kv_closeup_batterybox_battery.jpg", {613, 421},
                            {.slot = lanternBatteryTaken, .item = lanternBattery, .line = 30},
                            Size{340, 300});
    }
};

CREEK_SCENE("kv_closeup_batterybox", KvCloseupBatterybox);

}  // namespace creek
