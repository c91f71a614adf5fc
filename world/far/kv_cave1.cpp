// The outer cave, the gang's hideout: a desk with the love letters and half a broken heart necklace, and a
// heart-shaped lock in the wall. Once the complete necklace is in the lock, the next visit slides a panel
// down and opens the way into the inner cave.
#include "world/kit/shake.h"

namespace creek {

class KvCave1 : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box deskSpot{240, 180, {630, 310}};
    static constexpr Box lockSpot{200, 150, {670, 120}};
    static constexpr Pos panelShut{675, 135};
    static constexpr float panelDownY = 380;

    void build(SceneKit& kit) override {
        kit.background("images/kv_cave1_bg.jpg");
        kit.overlay("images/kv_cave1_loveletters.jpg", {679, 310}, !kit.is(loveLettersTaken));
        kit.overlay("images/kv_cave1_leftheart.png", {615, 320}, !kit.is(caveNecklaceTaken));
        // The panel disappears into the rock below the opening as it slides.
        auto hole = kit.maskedGroup("images/kv_cave1_holemask.jpg");
        platform::Ptr<platform::Image> panel;
        if (kit.is(heartLockOpened)) {
            kit.image("images/kv_cave1_hole.jpg", {671, 130}, {}, hole.get());
            panel =
                kit.image("images/kv_cave1_panel.png",
                          {panelShut.x, kit.is(cavePanelPlayed) ? panelDownY : panelShut.y}, {}, hole.get());
        }

        kit.closeUpSpotUntil(deskSpot, "kv_closeup_cavedesk", {loveLettersTaken, caveNecklaceTaken});
        kit.spot("the heart lock", lockSpot, [&kit] {
            if (kit.is(heartLockOpened))
                kit.goTo("kv_cave2");
            else
                kit.zoomInto("kv_closeup_heartlock", lockSpot.centre);
        });
        // Remarks on the cave's walls; they let the touch on to what lies beneath.
        for (const Box& box :
             {Box{100, 120, {760, 200}}, Box{120, 100, {840, 300}}, Box{120, 100, {420, 250}}})
            remark("the initials in the rock", box, 151);
        remark("the oil lamp", Box{160, 200, {300, 380}}, 152);
        remark("the chalk drawings", Box{160, 470, {140, 280}}, 153);
        kit.backStrip("kv_outsidecave");

        kit.firstEntry(kit.is(heartLockOpened), cavePanelPlayed, 1000,
                       [this, panel](Done done) { slidePanel(panel, done); });
        game.saveMapLocation(85);
    }

    void remark(const std::string& name, const Box& box, int line) {
        kit.spot(name, box, [this, line] {
            game.popText(line);
            return false;
        });
    }

    void slidePanel(const platform::Ptr<platform::Image>& panel, const Done& done) {
        game.playSFX("kv_sfx_open_cavepanel");
        auto& rumble = kit.shake(kit.scene.view, {.amplitude = 0, .change = 0.03f});
        kit.to(panel, {{Prop::y, panelDownY}},
               {.time = 1500, .ease = Ease::inQuad, .onComplete = [&rumble, done] {
                    rumble.stopAtRest();
                    done();
                }});
    }
};

CREEK_SCENE("kv_cave1", KvCave1);

}  // namespace creek
