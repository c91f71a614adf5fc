// The geocache canister dug up above the creek, its four lights chasing round it while it is looked at. The
// first tap pries the lid off and the brass pinecone tumbles out; the second takes the pinecone, and the
// empty canister is left behind. Whatever is selected, a tap does the same.
#include <array>

#include "superitems/popup_frame.h"

namespace creek::superitems {

class Inventorypop3 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        auto art = artGroup();
        const bool open = is(canisterLidOpened);
        image(*art, "images/kv_superitem_geocache_can.jpg", {0, -90}, Size{384, 432},
              "images/kv_superitem_geocache_canmask.jpg");
        shadow_ = overlay(*art, "images/kv_superitem_geocache_shadow.png", {119, -87}, open);
        auto inside = maskedGroup(*art, "images/kv_superitem_geocache_pcmask.jpg", {-34, -104});
        pinecone_ = overlay(*inside, "images/kv_superitem_geocache_pinecone.png", open ? fallenOut : inCan,
                            !is(pineconeTaken));
        lid_ = image(*art, "images/kv_superitem_geocache_lid.png", open ? lidOff : lidOn, Size{210, 170});
        if (open) {
            lid_->xScale = lid_->yScale = 1.2f;
            lid_->rotation = -100;
        }
        for (std::size_t i = 0; i < lights_.size(); ++i) {
            lights_[i] = overlay(*art, "images/kv_superitem_geocache_led" + std::to_string(i + 1) + ".jpg",
                                 lightPoints[i], false);
        }
        chase();

        tapArea(*view, wideArea, {}, [this] { tapped(); });
    }

    // Stops the chase: no light moves on and no new round starts.
    void cleanUp() override {
        chasing_ = false;
        for (const auto& light : lights_) game.engine.motion.cancel(light.get());
    }

  private:
    static constexpr Point inCan{40, -100}, fallenOut{130, 80};
    static constexpr Point lidOn{70, 32}, lidOff{250, -150};
    static constexpr std::array<Point, 4> lightPoints{{{-91, -244}, {-76, -225}, {-62, -198}, {-46, -176}}};

    // One 2000 ms round: the lights come on one after another, then all go out together.
    void chase() {
        for (std::size_t i = 0; i < lights_.size(); ++i) {
            to(lights_[i], {{Prop::alpha, 1}}, {.time = 200, .delay = 200 + 400.0 * static_cast<double>(i)});
            TweenOptions out{.time = 400, .delay = 1600};
            if (i + 1 == lights_.size())
                out.onComplete = [this] {
                    if (chasing_) chase();
                };
            to(lights_[i], {{Prop::alpha, 0}}, out);
        }
    }

    void tapped() {
        if (!is(canisterLidOpened)) return openLid();
        if (!is(pineconeTaken)) return takePinecone();
    }

    static PropTargets pose(Point at, float scale, float rotation) {
        return {{Prop::x, at.x},
                {Prop::y, at.y},
                {Prop::xScale, scale},
                {Prop::yScale, scale},
                {Prop::rotation, rotation}};
    }

    void openLid() {
        set(canisterLidOpened);
        hold([this](Done done) {
            game.playSFX("kv_sfx_open_geocache");
            to(lid_, {{Prop::rotation, 5}}, {.time = 100});
            to(lid_, {{Prop::rotation, -5}}, {.time = 200, .delay = 100});
            to(lid_, pose({85, 62}, 1.05f, 0), {.time = 200, .delay = 300});
            to(lid_, pose(lidOff, 1.2f, -100), {.time = 1200, .delay = 500, .ease = Ease::inOutQuad});
            to(shadow_, {{Prop::alpha, 1}}, {.time = 500, .delay = 1000});
            to(pinecone_, {{Prop::y, fallenOut.y}}, {.time = 1200, .delay = 1600, .ease = Ease::outBounce});
            to(pinecone_, {{Prop::x, fallenOut.x}}, {.time = 1200, .delay = 1600, .ease = Ease::outQuad});
            at(2800, done);
        });
    }

    void takePinecone() {
        set(pineconeTaken);
        game.updateInventory(entry(geocacheCanister), 0);
        game.updateInventory(brassPinecone);
        pinecone_->alpha = 0;
        takeItemSound();
        game.popText(31);
    }

    Ptr<Image> shadow_, pinecone_, lid_;
    std::array<Ptr<Image>, 4> lights_;
    bool chasing_ = true;
};

CREEK_SCENE("inventorypop_3", Inventorypop3);

}  // namespace creek::superitems
