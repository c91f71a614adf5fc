// A small island reached only up tunnel pipe 3; its one way off is back down the pipe. The porcupine quill
// lies on it, clouds drift across without end and three tufts of grass sway in the wind.
#include <array>

#include "world/kit/tunnel_pipe.h"

namespace creek {

class KvSecretisland : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    struct Tuft {
        const char* image;
        Pos at;
        int amplitude;
    };
    static constexpr std::array<Tuft, 3> tufts = {{{"images/kv_secretisland_grass1.png", {760, 170}, 30},
                                                   {"images/kv_secretisland_grass2.png", {790, 200}, 15},
                                                   {"images/kv_secretisland_grass3.png", {835, 210}, 10}}};
    static constexpr float cloudStep = 2.6f, cloudOut = 1704, cloudIn = -744;

    void build(SceneKit& kit) override {
        kit.background("images/kv_secretisland_bg.jpg", {1440, 1452}, {480, 683});
        // Closed it lies flat over the pipe; open it stands flipped up over its hinge.
        const bool open = kit.is(tunnelGrate3Opened);
        grate_ = kit.image("images/kv_secretisland_grate.png", {});
        SceneKit::anchor(*grate_, 0.5f, 0, {593, open ? 263.f : 261.f});
        grate_->yScale = open ? -1 : 0.3f;
        kit.overlay("images/kv_secretisland_quill.jpg", {290, 388}, !kit.is(quillTaken));
        std::vector<platform::Ptr<platform::Image>> grass;
        for (const auto& tuft : tufts) grass.push_back(kit.image(tuft.image, tuft.at));
        auto sky = kit.maskedGroup("images/kv_secretisland_cloudmask.jpg", {480, 683});
        clouds_[0] = kit.image("images/kv_cloud1.png", {680, 610}, Size{1024, 364}, sky.get());
        clouds_[1] = kit.image("images/kv_cloud1.png", {-344, 610}, Size{1024, 364}, sky.get());
        clouds_[1]->yScale = -1;

        kit.closeUpSpotUntil(Box{200, 150, {290, 388}}, "kv_closeup_quill", quillTaken);
        kit.spot("down tunnel pipe 3", Box{220, 250, {595, 260}}, [&kit] { climbDownPipe(kit, 3); });

        for (std::size_t i = 0; i < tufts.size(); ++i) sway(grass[i], tufts[i].amplitude);
        kit.everyFrame([this](double) { drift(); });
        if (arriveFromPipe(kit, tunnelGrate3Opened).opensGrate) {
            auto done = kit.hold();
            kit.after(4800, [this, done] {
                grate_->y = 263;
                swingGrateOpen(this->kit, grate_, {1, 500, 1000}, done);
            });
        }
        game.saveMapLocation(91);
    }

    // The wind bends a tuft's top to the right by a random amount and lets it back, again and again.
    void sway(const platform::Ptr<platform::Image>& tuft, int amplitude) {
        kit.idleLoop([tuft, amplitude](IdleLoop& loop) {
            const float r = static_cast<float>(loop.random(0, amplitude));
            const double d = loop.random(800, 1000);
            loop.to(tuft, {{Prop::x1, r}, {Prop::x4, r}, {Prop::y4, r}},
                    {.time = d, .ease = Ease::inOutQuad});
            loop.to(tuft, {{Prop::x1, 0}, {Prop::x4, 0}, {Prop::y4, 0}},
                    {.time = d, .delay = d, .ease = Ease::inOutQuad, .onComplete = [&loop] { loop.next(); }});
        });
    }

    // Each cloud comes round again from the left, mirrored, once it has passed out of sight on the right.
    void drift() {
        for (auto& cloud : clouds_) {
            cloud->x += cloudStep;
            if (cloud->x > cloudOut) {
                cloud->x = cloudIn;
                cloud->yScale = -cloud->yScale;
            }
        }
    }

    platform::Ptr<platform::Image> grate_;
    std::array<platform::Ptr<platform::Image>, 2> clouds_;
};

CREEK_SCENE("kv_secretisland", KvSecretisland);

}  // namespace creek
