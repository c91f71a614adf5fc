// The knife box in the ranger station. Its lid is held by a chain of pinecone weights, one of them missing:
// the brass pinecone hung in its place opens the lid on the pocket knife.
#include "world/kit/scene_kit.h"

namespace creek {

class KvCloseupKnife : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr float weightsX[] = {187, 367, 551, 730};
    static constexpr float weightsY = 360;
    // The lid lies open above the box, upside down: its lower corners flipped up past the hinge and spread,
    // the hinge's corners a little lower.
    static constexpr platform::CornerOffsets lidOpen{
        .y1 = 28, .x2 = -100, .y2 = -480, .x3 = 100, .y3 = -480, .y4 = 28};
    static constexpr float openTint = 0.4f;

    void build(SceneKit& kit) override {
        const bool open = kit.is(knifeBoxOpened);
        kit.background("images/kv_closeup_knife_bg.jpg");
        auto chainGroup = kit.maskedGroup("images/kv_closeup_knife_pineconemask.jpg");
        chain_ = kit.overlay("images/kv_closeup_knife_chain.png", {}, !open, {}, chainGroup.get());
        SceneKit::anchor(*chain_, 0.5f, 0, {554, 311});
        for (float x : weightsX) {
            auto weight =
                kit.image("images/kv_closeup_knife_pinecone.png", {}, Size{126, 354}, chainGroup.get());
            SceneKit::anchor(*weight, 0.5f, 0.4f, {x, weightsY});
            weights_.push_back(weight);
        }
        weights_[2]->alpha = open ? 1 : 0;  // the brass pinecone's place, on the chain's
        knife_ = kit.emptiedSpot("images/kv_closeup_knife_knife.jpg", {485, 199}, kit.is(pocketKnifeTaken),
                                 Size{568, 148});
        lid_ = kit.image("images/kv_closeup_knife_lid.png", {479, 190}, Size{748, 358});
        if (open) {
            lid_->path = lidOpen;
            lid_->tint = {openTint, openTint, openTint};
        }
        kit.spot(FullScreen{}, [this] { return tapped(); });
    }

    bool tapped() {
        if (kit.is(pocketKnifeTaken)) return false;
        if (kit.is(knifeBoxOpened)) {
            kit.take({.slot = pocketKnifeTaken, .item = pocketKnife, .line = 18, .show = knife_});
            return true;
        }
        kit.use({.emptyHand = [this] { kit.oneShot([this](Done done) { rattle(done); }); },
                 .accepts = {{.item = brassPinecone, .slot = knifeBoxOpened, .then = [this] {
                                  chain_->alpha = 0;
                                  weights_[2]->alpha = 1;
                                  game.hud.lowerInventory();
                                  kit.oneShot([this](Done done) { open(done); });
                              }}}});
        return true;
    }

    // The lid's lower corners: `out` outward, `up` upward.
    static PropTargets lowerCorners(float out, float up) {
        return {{Prop::x2, -out}, {Prop::y2, -up}, {Prop::x3, out}, {Prop::y3, -up}};
    }

    // Locked: the lid jumps a little and the weights swing.
    void rattle(const Done& done) {
        game.playSFX("kv_sfx_locked_knifebox");
        kit.to(lid_, lowerCorners(10, 10), {.time = 100});
        kit.to(lid_, lowerCorners(0, 0),
               {.time = 400, .delay = 100, .ease = Ease::outBounce, .onComplete = [this, done] {
                    done();
                    game.popText(188);
                }});
        for (const auto& swinging : {weights_[0], weights_[1], weights_[3], chain_}) {
            kit.to(swinging, {{Prop::rotation, static_cast<float>(kit.random(-3, 3))}},
                   {.time = 150, .delay = 100});
            kit.to(swinging, {{Prop::rotation, 0}}, {.time = 1000, .delay = 250, .ease = Ease::outElastic});
        }
    }

    // The brass pinecone's weight pulls the catch: the lid springs open in two stages.
    void open(const Done& done) {
        game.playSFX("kv_sfx_open_knifebox");
        kit.to(weights_[2], {{Prop::y, 420}}, {.time = 300, .delay = 600, .ease = Ease::outQuad});
        kit.to(weights_[2], {{Prop::y, weightsY}}, {.time = 800, .delay = 900, .ease = Ease::outBounce});
        auto firstStage = lowerCorners(250, 412);
        firstStage.insert(firstStage.end(), {{Prop::y1, lidOpen.y1}, {Prop::y4, lidOpen.y4}});
        kit.to(lid_, firstStage, {.time = 600, .delay = 1700, .ease = Ease::inQuad});
        kit.to(lid_, lowerCorners(-lidOpen.x2, -lidOpen.y2),
               {.time = 600, .delay = 2300, .ease = Ease::outBounce, .onComplete = done});
        kit.to(lid_, {{Prop::tintR, openTint}, {Prop::tintG, openTint}, {Prop::tintB, openTint}},
               {.time = 200, .delay = 2300});
    }

    platform::Ptr<platform::Image> chain_, knife_, lid_;
    std::vector<platform::Ptr<platform::Image>> weights_;
};

CREEK_SCENE("kv_closeup_knife", KvCloseupKnife);

}  // namespace creek
