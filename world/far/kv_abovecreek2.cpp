// The slope above the creek, with the plunger of the detonator whose wires run down to the safe. The squirrel
// that lives here keeps jumping on the plunger until it is caught in the clearing's box trap; after the blast
// it is back, but the plunger has done its work.
#include "world/far/slope_squirrel.h"

namespace creek {

class KvAbovecreek2 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box plungerSpot{250, 250, {770, 390}};
    // Beyond this the squirrel is on the plunger or leaping to or from it.
    static constexpr float plungerReach = 530;

    void build(SceneKit& kit) override {
        kit.background("images/kv_abovecreek2_bg.jpg");
        SlopePlunger plunger;
        plunger.shadow = kit.overlay("images/kv_abovecreek2_plungershadow.png", {780, 400}, false);
        plunger.shadow->xScale = plunger.shadow->yScale = 0.4f;
        auto plungerGroup = kit.maskedGroup("images/kv_abovecreek2_plungergroupmask.jpg");
        plunger.rod = kit.image("images/kv_abovecreek2_plungerrod.png", {783, 370}, {}, plungerGroup.get());
        plunger.handle = kit.image("images/kv_abovecreek2_plungerhandle.png", {780, 342});
        squirrel_.emplace(kit, plunger);
        const bool free = !kit.is(squirrelCaught) || kit.is(safeBlownOpen);
        if (!free) squirrel_->group->alpha = 0;

        kit.spot("the slope", FullScreen{}, [this] { return tapSlope(); });
        kit.spot("the detonator's plunger", plungerSpot, [this] { return tapPlunger(); });
        kit.backStrip("kv_abovecreek1");

        if (free) squirrel_->start();
        game.saveMapLocation(71);
    }

    bool tapSlope() {
        if (!kit.is(squirrelCaught)) {
            if (kit.is(cookieTaken) && !kit.is(trapBaited))
                game.popText(211);  // whatever is held: a hint at the trap
            else if (kit.emptyHand())
                game.popText(116);
            else
                kit.wrongItem();
        } else if (kit.is(safeBlownOpen)) {
            game.popText(212);
        }
        return true;
    }

    bool tapPlunger() {
        if (kit.is(safeBlownOpen)) return false;
        if (squirrel_->group->x <= plungerReach) {
            kit.zoomInto("kv_closeup_detonator", plungerSpot.centre);
            return true;
        }
        auto done = kit.hold();
        squirrel_->scare([this, done] {
            done();
            kit.goTo("kv_closeup_detonator");
        });
        return true;
    }

    std::optional<SlopeSquirrel> squirrel_;
};

CREEK_SCENE("kv_abovecreek2", KvAbovecreek2);

}  // namespace creek
