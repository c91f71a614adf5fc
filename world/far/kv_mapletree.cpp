// The sugar maple on the path to the cave. Once the maple tree tap is driven into its trunk, sap drips from
// it without end, and the tree leads up close to the bucket under the tap.
#include "world/far/maple_drip.h"

namespace creek {

// Takes the tree through three stages kept in two slots: waiting for the tap, dripping with a way
// in to the bucket, and, once feederFilled is set, no longer answering. build() creates both drip
// images hidden under a mask and starts the drip if the tap is already in; tapTree() starts it on
// the visit when the tap goes in.
class KvMapletree : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos treeAt{200, 210};

    void build(SceneKit& kit) override {
        kit.background("images/kv_mapletree_bg.jpg");
        tap_ = kit.overlay("images/kv_mapletree_tap.jpg", {240, 238}, kit.is(mapleTapInserted));
        auto drips = kit.maskedGroup("images/kv_mapletree_dripgroupmask.jpg");
        swelling_ = kit.overlay("images/kv_mapletree_drip1.png", {}, false, {}, drips.get());
        // Anchored at the middle of its top edge, so a change of yScale stretches the drop
        // downward while its top stays at y 258.
        SceneKit::anchor(*swelling_, 0.5f, 0, {253, 258});
        swelling_->xScale = 0.8f;
        swelling_->yScale = 0.4f;
        falling_ = kit.overlay("images/kv_mapletree_drip2.png", {253, 269}, false, {}, drips.get());

        kit.exit(Skewed{{500, 400, {580, 200}}, {.x2 = 100}}, "kv_outsidecave");
        kit.spot("the maple tree", Skewed{{500, 550, treeAt}, {.x4 = -145}}, [this] { return tapTree(); });
        kit.backStrip("kv_woods7");

        if (kit.is(mapleTapInserted)) drip();
        game.saveMapLocation(66);
    }

    void drip() {
        kit.idleLoop(mapleDrip({.swelling = swelling_,
                                .falling = falling_,
                                .swellY = 258,
                                .swellTime = 800,
                                .fallFrom = {253, 269},
                                .fallTo = {253, 288},
                                .fallTime = 300}));
    }

    // Returns false just when the tap is in and the feeder filled; a text or a wrong item still
    // counts as an answered touch.
    bool tapTree() {
        if (!kit.is(mapleTapInserted)) {
            if (kit.emptyHand()) {
                game.popText(175);
            } else if (kit.holding(mapleTap)) {
                game.playSFX("kv_sfx_place_mapletap");
                game.updateInventory(kit.entry(mapleTap), 0);
                kit.set(mapleTapInserted, true);
                kit.solveHint(hintTapMapleTree);
                tap_->alpha = 1;
                // build() started no drip on this visit, as the slot was still unset then. With it
                // set, this branch can't run again and start a second loop.
                drip();
            } else {
                kit.wrongItem();
            }
        } else if (!kit.is(feederFilled)) {
            kit.zoomInto("kv_closeup_maplebucket", treeAt);
        } else {
            return false;
        }
        return true;
    }

    platform::Ptr<platform::Image> tap_, swelling_, falling_;
};

CREEK_SCENE("kv_mapletree", KvMapletree);

}  // namespace creek
