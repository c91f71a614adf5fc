// The near side of the gorge by the cave: a tree that a beaver has gnawed stands at the edge, clouds drift
// past behind it. Once the hatchet has done the rest, the next visit sees it fall across the gorge, and from
// then on it is the bridge to the far side.
#include "world/kit/drift.h"

namespace creek {

class KvBeavertree : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box treeSpot{400, 600, {700, 240}};
    static constexpr Pos standing{708, 378}, fallen{719, 383};
    static constexpr float fallenTurn = -45.4f;

    void build(SceneKit& kit) override {
        const bool chopped = kit.is(beaverTreeChopped), down = chopped && kit.is(beaverTreeFallPlayed);
        kit.background("images/kv_beavertree_bg.jpg");
        auto shadow = kit.overlay("images/kv_beavertree_shadow.jpg", {291, 247}, down);
        auto sky = kit.maskedGroup("images/kv_beavertree_cloudmask.jpg");
        auto first = kit.image("images/kv_cloud1.png", {680, 510}, {}, sky.get());
        auto second = kit.image("images/kv_cloud1.png", {-344, 510}, {}, sky.get());
        second->yScale = -1;
        drift(kit, {first, second}, {.dx = 0.6f, .wrapAt = 1504, .wrapTo = -744, .flipOnWrap = true});
        // The tree turns about its foot.
        tree_ = kit.image("images/kv_beavertree_tree.png", {});
        SceneKit::anchor(*tree_, 0.56f, 0.98f, down ? fallen : standing);
        if (down) tree_->rotation = fallenTurn;

        const Leave across{.sound = "kv_sfx_crosstree"};
        kit.spot("the beaver's tree", treeSpot, [&kit, across] {
            if (kit.is(beaverTreeChopped))
                kit.leave("kv_acrossgorge", across);
            else
                kit.zoomInto("kv_closeup_beavertree", treeSpot.centre);
        });
        kit.spot("the tree across the gorge", Box{600, 600, {200, 240}}, [this, &kit, across] {
            if (kit.is(beaverTreeChopped))
                kit.leave("kv_acrossgorge", across);
            else
                game.popText(11);
        });
        kit.backStrip("kv_outsidecave");

        // Saved before it falls, so a fall cut short is not played again. The way across is open meanwhile.
        if (chopped && !down) {
            kit.set(beaverTreeFallPlayed);
            kit.after(1000, [this, shadow] { fall(shadow); });
        }
        game.saveMapLocation(86);
    }

    void fall(const platform::Ptr<platform::Image>& shadow) {
        game.playSFX("kv_sfx_droptree");
        kit.to(tree_, {{Prop::rotation, 1}}, {.time = 400, .ease = Ease::inOutQuad});
        kit.to(tree_, {{Prop::x, 714}, {Prop::y, 380}, {Prop::rotation, -42}},
               {.time = 1600, .delay = 400, .ease = Ease::inQuad});
        kit.to(tree_, {{Prop::x, fallen.x}, {Prop::y, fallen.y}, {Prop::rotation, fallenTurn}},
               {.time = 700, .delay = 2000, .ease = Ease::outElastic});
        kit.to(shadow, {{Prop::alpha, 1}}, {.time = 300, .delay = 1900});
    }

    platform::Ptr<platform::Image> tree_;
};

CREEK_SCENE("kv_beavertree", KvBeavertree);

}  // namespace creek
