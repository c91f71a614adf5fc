// A crossing in the woods past the swan: ways to woods 3 and to the mechanics' garage, and back to creek 1.
// At the right stands a goose box nailed over with five boards; one tap pulls them off, the next looks into
// the box, where the bird box is hidden.
#include <array>

#include "world/kit/scene_kit.h"

namespace creek {

class KvWoods4 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    // The box lies where the tracker's zoom view of this tile draws it (offset (325, 7) from the centre); the
    // three 400 x 480 spots stand side by side above the bottom strip, the box's at the right over it; the
    // boards are spread across the box, 60 apart.
    static constexpr Pos boxAt{805, 327};
    static constexpr Box left{400, 480, {5, 300}}, middle{400, 480, {405, 300}},
        boxSpot{400, 480, {805, 300}};
    static constexpr float boardSpacing = 60;

    void build(SceneKit& kit) override {
        const bool boarded = !kit.is(gooseBoxBoardsRemoved);
        kit.background("images/kv_woods4_bg.jpg");
        box_ = kit.overlay("images/kv_woods4_goosebox.jpg", boxAt, !boarded && !kit.is(birdBoxTaken));
        for (int k = 1; k <= 5; ++k)
            boards_[k - 1] = kit.overlay("images/kv_woods4_board" + std::to_string(k) + ".png",
                                         {boxAt.x + (k - 3) * boardSpacing, boxAt.y}, boarded);
        shadow_ = kit.overlay("images/kv_woods4_shadow.png", boxAt, true);

        kit.exit(left, "kv_woods3");
        kit.exit(middle, "kv_outsidemechanics");
        kit.spot("the box", boxSpot, [this] { return tapBox(); });
        kit.backStrip("kv_creek1");
        game.saveMapLocation(42);
    }

    bool tapBox() {
        if (!kit.is(gooseBoxBoardsRemoved)) {
            kit.set(gooseBoxBoardsRemoved);  // needs no item, and leaves the selection as it is
            kit.oneShot([this](Done done) { pullBoards(done); });
        } else if (!kit.is(birdBoxTaken)) {
            kit.zoomInto("kv_closeup_buriedbox", boxSpot.centre);
        } else {
            return false;  // the box is empty
        }
        return true;
    }

    // Board 3 first, then 2, 1, 4 and 5, 300 ms apart: each rocks, is wrenched off and thrown aside, the
    // left three to the left of the box, the others to the right.
    void pullBoards(const Done& done) {
        game.playSFX("kv_sfx_removeboards");
        box_->alpha = 1;
        kit.to(shadow_, {{Prop::alpha, 0}}, {.time = 1200});
        constexpr std::array<int, 5> order{3, 2, 1, 4, 5};
        for (std::size_t n = 0; n < order.size(); ++n) {
            const int k = order[n];
            const double start = 300.0 * double(n);
            const auto& board = boards_[k - 1];
            kit.to(board, {{Prop::rotation, 5}}, {.time = 100, .delay = start});
            kit.to(board, {{Prop::rotation, k == 3 ? -10.f : -5.f}}, {.time = 300, .delay = start + 100});
            kit.to(board, {{Prop::x, k <= 3 ? 696.f : 934.f}, {Prop::y, 360}, {Prop::rotation, 15}},
                   {.time = 500, .delay = start + 400});
            TweenOptions fade{.time = 100, .delay = start + 800};
            if (n + 1 == order.size()) fade.onComplete = done;
            kit.to(board, {{Prop::alpha, 0}}, fade);
        }
    }

    platform::Ptr<platform::Image> box_, shadow_;
    std::array<platform::Ptr<platform::Image>, 5> boards_;
};

CREEK_SCENE("kv_woods4", KvWoods4);

}  // namespace creek
