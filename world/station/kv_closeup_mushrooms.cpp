// The wall display of ten mushrooms in the ranger station, close up. The poisonous one is missing; once it is
// placed, the mushrooms are swapped two at a time until each stands in the hole of its own number, and the
// display slides aside onto the hatchet it hid.
#include <algorithm>
#include <array>
#include <cmath>

#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupMushrooms : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Pos holes[] = {{150, 119}, {370, 119}, {590, 119}, {810, 119}, {247, 315},
                                    {467, 315}, {687, 315}, {247, 511}, {467, 511}, {687, 511}};
    static constexpr int poisonous = 10;

    struct Mushroom {
        platform::Ptr<platform::Group> group;
        platform::Ptr<platform::Image> glow;
        int hole = 0;
    };

    void build(SceneKit& kit) override {
        kit.background("images/kv_closeup_mushrooms_bg.jpg", {1136, 726});
        for (int i = 1; i <= mushroomPositionCount; ++i) {
            auto& m = mushrooms_[i - 1];
            m.hole = std::clamp(game.gameData[mushroomPosition(i)].integer(), 1, mushroomPositionCount);
            m.group = kit.group();
            m.group->x = holes[m.hole - 1].x;
            m.group->y = holes[m.hole - 1].y;
            const std::string name = "images/kv_closeup_mushrooms_m" + std::to_string(i);
            // The missing mushroom's empty hole answers as the mushroom would.
            kit.image(name + ".png", {}, {}, m.group.get())->isHitTestable = true;
            m.glow = kit.overlay(name + "glow.png", {}, false, {}, m.group.get());
            m.glow->blendMode = platform::BlendMode::additive;
            if (i == poisonous) m.group->alpha = kit.is(poisonMushroomPlaced) ? 1 : 0;
            kit.spot("mushroom " + std::to_string(i), m.group, [this, i] { return tapped(i); });
        }
        numbers_ = kit.image("images/kv_closeup_mushrooms_numbers.png", sceneCentre, Size{1136, 726});

        // A display already in order is solved on entry, under the entry effect's own lock.
        auto done = kit.hold();
        kit.after(550, [this, done] { solvedTest(done); });
    }

    bool tapped(int i) {
        if (kit.is(mushroomBoardSolved)) return false;
        if (!kit.is(poisonMushroomPlaced)) {
            kit.use({.emptyHand = [this] { game.popText(19); },
                     .accepts = {{.item = poisonousMushroom, .then = [this] {
                                      game.playSFX("kv_sfx_place_mushroom");
                                      kit.set(poisonMushroomPlaced);
                                      mushrooms_[poisonous - 1].group->alpha = 1;
                                  }}}});
        } else if (selected_ == 0) {
            game.playSFX("sfx_click");
            selected_ = i;
            mushrooms_[i - 1].glow->alpha = 1;
        } else if (selected_ == i) {
            game.playSFX("sfx_click");
            mushrooms_[i - 1].glow->alpha = 0;
            selected_ = 0;
        } else {
            swap(mushrooms_[selected_ - 1], mushrooms_[i - 1]);
        }
        return true;
    }

    // The two holes are saved before anything moves, so a game closed mid-move finds both in their new holes.
    void swap(Mushroom& s, Mushroom& t) {
        game.playSFX("kv_sfx_switch_mushrooms");
        auto done = kit.hold();
        std::swap(s.hole, t.hole);
        for (int i = 1; i <= mushroomPositionCount; ++i)
            game.gameData[mushroomPosition(i)] = mushrooms_[i - 1].hole;
        game.saveGameData();
        s.glow->alpha = 0;
        numbers_->toFront();
        s.group->toFront();
        t.group->toFront();
        const TweenOptions move{.time = 400, .ease = Ease::inOutQuad};
        kit.to(s.group, {{Prop::x, holes[s.hole - 1].x}, {Prop::y, holes[s.hole - 1].y}}, move);
        auto last = move;
        last.onComplete = [this, done] { solvedTest(done); };
        kit.to(t.group, {{Prop::x, holes[t.hole - 1].x}, {Prop::y, holes[t.hole - 1].y}}, last);
        selected_ = 0;
    }

    void solvedTest(const Done& done) {
        numbers_->toFront();
        if (!kit.is(poisonMushroomPlaced) || kit.is(mushroomBoardSolved)) return done();
        for (int i = 1; i <= mushroomPositionCount; ++i) {
            const auto& group = *mushrooms_[i - 1].group;
            if (std::abs(group.x - holes[i - 1].x) > 0.5f || std::abs(group.y - holes[i - 1].y) > 0.5f)
                return done();
        }
        kit.solveHint(hintOrderMushroomDisplay);
        kit.set(mushroomBoardSolved);
        game.updateInventory(kit.entry(fieldGuide), 0);
        kit.after(500, [this, done] {
            done();
            kit.goTo("kv_closeup_hatchet", "slideRight");
        });
    }

    std::array<Mushroom, mushroomPositionCount> mushrooms_;
    platform::Ptr<platform::Image> numbers_;
    int selected_ = 0;  // the mushroom picked up, 0 for none
};

CREEK_SCENE("kv_closeup_mushrooms", KvCloseupMushrooms);

}  // namespace creek
