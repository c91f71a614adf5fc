// The cave behind the waterfall, over the walkway: a hidden toolbox with the lantern battery, a small pool
// that fills vessels, and water dripping from the ceiling into the pool or onto the ledges of rock, where it
// bursts into spray.
#include <array>

#include "world/kit/drip_channel.h"
#include "world/kit/particle_effect.h"
#include "world/kit/water_source.h"

namespace creek {

// Two drip channels run side by side on shared code. Once startWater has built a channel's
// DripChannel, choose picks where a drop lands and the impact comes back to poolImpact or
// ledgeImpact, according to the kind that choose returned.
class KvBehindwaterfall : public KitScene {
  public:
    using KitScene::KitScene;

  private:
    static constexpr Box toolboxSpot{300, 300, {510, 230}};
    static constexpr Pos waterAt{492, 540};
    // Unscoped, so that its values convert implicitly to the kind a Drip carries.
    enum Kind { pool, ledge };

    // One channel's drops and what its impacts show.
    struct Channel {
        // One image of each sort serves the whole visit, so poolImpact has to reset position,
        // scale and alpha before it starts new tweens.
        platform::Ptr<platform::Image> drop, rebound, ring, splash;
        std::string emitter;
        std::array<Pos, 4> ledges;
        double reboundFade, reboundFadeDelay;
        // A handle that does not keep the emitter alive; it has to be locked before use, as
        // ledgeImpact does.
        platform::Ref<platform::Emitter> emitterObject;
        // Empty until startWater runs, so no drops fall before then.
        std::optional<DripChannel> drips;
    };

    void build(SceneKit& kit) override {
        kit.background("images/kv_behindwaterfall_bg.jpg");
        const bool opened = kit.is(waterfallToolboxOpened), taken = kit.is(lanternBatteryTaken);
        box1_ = kit.overlay("images/kv_behindwaterfall_box1.jpg", {523, 238}, opened && !taken);
        kit.overlay("images/kv_behindwaterfall_box2.jpg", {523, 238}, opened && taken);
        still_ = kit.image("images/kv_behindwaterfall_water_01.jpg", waterAt);
        still_->alpha = 0.6f;
        // Created now although it is filled only in startWater: the group keeps the moving water's
        // place beneath the drops and spray made after it.
        clipLayer_ = kit.group();

        a_.ledges = {{{265, 200}, {310, 290}, {300, 370}, {285, 500}}};
        b_.ledges = {{{720, 200}, {680, 286}, {690, 366}, {690, 494}}};
        // Delay and fade add up to 600 ms in both channels, the length of the rebound's rise and
        // fall, so the droplet vanishes just as it is back at the water.
        a_.reboundFade = 300, a_.reboundFadeDelay = 300;
        b_.reboundFade = 200, b_.reboundFadeDelay = 400;
        a_.drop = drop(kit), b_.drop = drop(kit), a_.rebound = drop(kit), b_.rebound = drop(kit);
        // Rings and splashes go into this group, so the mask cuts them off at the pool's edge
        // however wide they grow.
        auto poolOnly = kit.maskedGroup("images/kv_behindwaterfall_watermask.jpg");
        b_.ring = additive(kit, "images/kv_behindwaterfall_ring.png", poolOnly.get());
        a_.ring = additive(kit, "images/kv_behindwaterfall_ring.png", poolOnly.get());
        for (Channel* c : {&a_, &b_}) {
            c->splash = additive(kit, "images/kv_behindwaterfall_dripsplash1.png", poolOnly.get());
            // Anchored at the bottom, so the splash sinks towards the water line when poolImpact
            // flattens it, instead of shrinking about its middle.
            c->splash->anchorY = 1;
        }
        // Has to come before startWater, since a ledge impact needs the emitters made here.
        makeSpray(kit);
        water_.emplace(kit);

        kit.spot("the toolbox", toolboxSpot, [this] { return tapToolbox(); });
        water_->spot(MaskedImage{"images/kv_behindwaterfall_creektrigger.png",
                                 "images/kv_behindwaterfall_creektriggermask.jpg",
                                 {490, 540},
                                 Size{314, 92}});
        kit.backStrip("kv_waterfall", {.sound = "kv_sfx_metalwalkway"});

        kit.holdFor(1200, [this] { startWater(); });
        game.saveMapLocation(61);
    }

    static platform::Ptr<platform::Image> additive(SceneKit& kit, const std::string& file,
                                                   platform::Group* into) {
        auto img = kit.overlay(file, {480, -100}, false, {}, into);
        img->blendMode = platform::BlendMode::additive;
        return img;
    }
    // Used for falling drops and rebounds alike. The bottom anchor makes y the drop's lower tip,
    // so a landing point can be used as it is; y -100 parks it above the picture.
    static platform::Ptr<platform::Image> drop(SceneKit& kit) {
        auto img = kit.image("images/kv_behindwaterfall_drip.png", {480, -100});
        img->blendMode = platform::BlendMode::additive;
        img->anchorY = 1;
        return img;
    }

    // One short burst of spray per ledge impact. The emitters wait off the art (where the design space's
    // bottom-right corner is) until an impact moves them to its ledge.
    void makeSpray(SceneKit& kit) {
        spray_.emplace(kit);
        a_.emitter = "E1", b_.emitter = "E2";
        // Opposite headings, because the first channel's ledges lie on the left of the cave and
        // the second's on the right.
        for (auto [c, heading, type] :
             {std::tuple{&a_, 45.f, "SplashParticles1"}, std::tuple{&b_, -45.f, "SplashParticles2"}}) {
            spray_->type(type, platform::ParticleType{.images = {"images/kv_behindwaterfall_drip.png"},
                                                      .imageWidth = 10,
                                                      .imageHeight = 16,
                                                      .imageAnchorY = 1,
                                                      .velocityStart = 150,
                                                      .velocityVariation = 150,
                                                      .velocityChange = -0.4f,
                                                      .alphaStart = 0.8f,
                                                      .fadeOutSpeed = -1.2f,
                                                      .fadeOutDelay = 100,
                                                      .scaleStart = 0.4f,
                                                      .scaleVariation = 0.3f,
                                                      .scaleChange = -1,
                                                      .faceMotion = true,
                                                      .weight = 1.1f,
                                                      .killOutsideScreen = true,
                                                      .lifeTime = 1000,
                                                      .blendMode = platform::BlendMode::additive});
            // Registered under the channel's emitter name, which ledgeImpact later passes to
            // start. The feed refers to the particle type by name, so that type is defined first.
            c->emitterObject = spray_->standby({.name = c->emitter,
                                                .at = {960, 640},
                                                .direction = heading,
                                                .loop = false,
                                                .feeds = {{type, 20, 200}}});
        }
    }

    // Goes through three states: closed, open with the battery, empty. In the last it returns
    // false, so the tap is not claimed here.
    bool tapToolbox() {
        if (!kit.is(waterfallToolboxOpened)) {
            kit.set(waterfallToolboxOpened);  // whatever is selected, and nothing said
            // build made this image hidden because the box was still closed, so it is revealed by
            // hand. On later visits the flag shows it from the start.
            box1_->alpha = 1;
            game.playSFX("kv_sfx_opensecrettoolbox");
        } else if (!kit.is(lanternBatteryTaken)) {
            kit.zoomInto("kv_closeup_batterybox", toolboxSpot.centre);
        } else {
            return false;
        }
        return true;
    }

    // Swaps the still for the running clip. The clip's first frame is the still's own file, at the
    // same place and alpha, so the change does not show.
    void startWater() {
        still_->alpha = 0;
        auto clip = kit.clip(numberedFiles("images/kv_behindwaterfall_water_", 1, 20, ".jpg", 2), {300, 100},
                             waterAt, clipLayer_.get());
        clip->alpha = 0.6f;
        clip->play({.time = 1200, .loop = 0});
        for (Channel* c : {&a_, &b_}) {
            // The callbacks hold a pointer to the channel, which is a member of the scene, so the
            // channels must not be moved or copied elsewhere while drops are falling.
            c->drips.emplace(
                kit, c->drop, [this, c] { return choose(*c); },
                [this, c](const Drip& d) { d.kind == pool ? poolImpact(*c, d.at) : ledgeImpact(*c, d.at); });
            c->drips->start();
        }
    }

    Drip choose(const Channel& c) {
        // 5 to 12 mean the pool, two chances in three; 1 to 4 pick a ledge directly. A 3, for
        // example, gives ledges[2], which is {300, 370} in the first channel.
        const int r = kit.random(1, 12);
        if (r >= 5) return {{float(kit.random(496, 596)), float(kit.random(514, 572))}, pool};
        return {c.ledges[std::size_t(r - 1)], ledge};
    }

    void poolImpact(Channel& c, Pos at) {
        game.playSFX("kv_sfx_cave_drip");
        // The ring starts 12 below the impact and settles 5 below it: for a drop at y 540 it goes
        // from 552 to 545 while it widens.
        c.ring->x = at.x, c.ring->y = at.y + 12;
        c.ring->xScale = c.ring->yScale = 0.1f;
        c.ring->alpha = 1;
        kit.to(c.ring, {{Prop::xScale, 1}, {Prop::yScale, 1}}, {.time = 1200});
        kit.to(c.ring, {{Prop::y, at.y + 5}}, {.time = 2000, .ease = Ease::outElastic});
        // Gone after 1100 ms, before the widening ends at 1200, so the ring is not seen standing
        // still at full size.
        kit.to(c.ring, {{Prop::alpha, 0}}, {.time = 1000, .delay = 100});
        c.splash->x = at.x, c.splash->y = at.y + 8;
        c.splash->xScale = c.splash->yScale = 1;
        c.splash->alpha = 0.5f;
        kit.to(c.splash, {{Prop::yScale, 0.1f}, {Prop::xScale, 1.5f}}, {.time = 300});
        kit.to(c.splash, {{Prop::alpha, 0}}, {.time = 300, .delay = 100});
        c.rebound->x = at.x, c.rebound->y = at.y + 8;
        c.rebound->xScale = c.rebound->yScale = 0.5f;
        c.rebound->alpha = 0.6f;
        // Height of the bounce above the impact point. With y 540 and d 10 the droplet leaves from
        // 548, turns at 530 and falls back to 548.
        const float d = float(kit.random(6, 24));
        kit.to(c.rebound, {{Prop::y, at.y - d}}, {.time = 300, .ease = Ease::outQuad});
        // The delay equals the length of the rise, so the two tweens on y follow each other
        // without overlapping.
        kit.to(c.rebound, {{Prop::y, at.y + 8}}, {.time = 300, .delay = 300, .ease = Ease::inQuad});
        kit.to(c.rebound, {{Prop::alpha, 0}}, {.time = c.reboundFade, .delay = c.reboundFadeDelay});
    }

    void ledgeImpact(Channel& c, Pos at) {
        game.playSFX("kv_sfx_cave_drip2");
        game.playSFX("kv_sfx_cave_drip", 0.3);
        // The emitter is moved before the burst is started, otherwise the spray would appear at
        // the previous ledge or at the waiting place.
        if (auto e = c.emitterObject.lock()) {
            e->x = at.x;
            e->y = at.y;
        }
        spray_->start(c.emitter);
    }

    platform::Ptr<platform::Image> box1_, still_;
    platform::Ptr<platform::Group> clipLayer_;
    Channel a_, b_;
    // Optional because both need the kit, which build hands over; they are filled there.
    std::optional<ParticleEffect> spray_;
    std::optional<WaterSource> water_;
};

CREEK_SCENE("kv_behindwaterfall", KvBehindwaterfall);

}  // namespace creek
