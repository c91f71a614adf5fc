// The broken vase from the gazebo. Its four shards are fitted one at a time, in any order; with all four in
// place the epoxy glue runs along the cracks, the shards settle and the vase stands whole again.
#include <array>

#include "superitems/popup_frame.h"

namespace creek::superitems {

class Inventorypop4 : public PopUp {
  public:
    using PopUp::PopUp;

    void build() override {
        addDimmer();
        auto art = artGroup();
        vase_ = group(*art, {100, 60});
        vase_->rotation = -10;
        // Each shard has a back below the broken vase and a front above it, both named with its number + 1.
        for (int i = shardCount; i >= 1; --i) shard(i).back = shardImage(i, "");
        broken_ = image(*vase_, "images/kv_superitem_vase1.png", anyShardFitted() ? brokenRest : brokenAlone);
        for (int i = 1; i <= shardCount; ++i) shard(i).front = shardImage(i, "_top");
        epoxy_ = overlay(*art, "images/kv_superitem_epoxy.png", {-65, 20}, false, Size{302, 202});
        epoxy_->rotation = 20;

        tapArea(*view, wideArea, {}, [this] { tapped(); });
    }

    // A bounce still running on the vase ends with the pop-up.
    void cleanUp() override { game.engine.motion.cancel(vase_.get()); }

  private:
    static constexpr int shardCount = 4;
    static constexpr Point brokenRest{0, -10}, brokenAlone{-100, -100};
    static constexpr std::array<Point, shardCount> looseAt{
        {{-50, -50}, {-80, -180}, {-130, -180}, {-180, -310}}};
    static constexpr std::array<Point, shardCount> gluedAt{
        {{-35, -29}, {-65, -139}, {-106, -143}, {-148, -254}}};

    struct Shard {
        Ptr<Image> back, front;
    };
    Shard& shard(int i) { return shards_[static_cast<std::size_t>(i - 1)]; }
    static int shardItem(int i) { return vaseShard1 + i - 1; }

    Ptr<Image> shardImage(int i, const std::string& suffix) {
        return overlay(*vase_, "images/kv_superitem_vase" + std::to_string(i + 1) + suffix + ".png",
                       looseAt[static_cast<std::size_t>(i - 1)], is(vaseShardPlaced(i)));
    }
    bool anyShardFitted() const {
        for (int i = 1; i <= shardCount; ++i) {
            if (is(vaseShardPlaced(i))) return true;
        }
        return false;
    }
    bool allShardsFitted() const {
        for (int i = 1; i <= shardCount; ++i) {
            if (!is(vaseShardPlaced(i))) return false;
        }
        return true;
    }

    void tapped() {
        if (is(vaseGlued)) return;
        for (int i = 1; i <= shardCount; ++i) {
            if (holding(shardItem(i))) return fit(i);
        }
        answer({.own = brokenVase, .ownLine = line(33), .accepts = epoxyGlue, .combine = [this] {
                    allShardsFitted() ? glue() : game.popText(34);
                }});
    }

    // No input hold: the next shard may be fitted while this one still settles.
    void fit(int i) {
        // The slot first, so that the satchel's redraw already shows the shard on the vase's icon.
        set(vaseShardPlaced(i));
        game.updateInventory(entry(shardItem(i)), 1);
        game.playSFX("kv_sfx_place_vaseshard");
        vase_->xScale = vase_->yScale = 0.9f;
        to(broken_, {{Prop::x, brokenRest.x}, {Prop::y, brokenRest.y}}, {.time = 400, .ease = Ease::outQuad});
        for (const auto& part : {shard(i).back, shard(i).front}) to(part, {{Prop::alpha, 1}}, {.time = 600});
        to(vase_, {{Prop::xScale, 1}, {Prop::yScale, 1}}, {.time = 1500, .ease = Ease::outElastic});
    }

    void glue() {
        combine({.used = epoxyGlue,
                 .own = brokenVase,
                 .product = repairedVase,
                 .delay = 6000,
                 .slots = {{vaseGlued, true}},
                 .hint = hintRepairVase});
        hold([this](Done done) {
            game.playSFX("kv_sfx_repairvase");
            runGlueAlongCracks();
            for (int i = 1; i <= shardCount; ++i) {
                const Point at = gluedAt[static_cast<std::size_t>(i - 1)];
                for (const auto& part : {shard(i).back, shard(i).front})
                    to(part, {{Prop::x, at.x}, {Prop::y, at.y}},
                       {.time = 500, .delay = 4000 + 500.0 * (i - 1), .ease = Ease::outQuad});
            }
            to(vase_, {{Prop::rotation, 0}}, {.time = 2000, .delay = 4000, .ease = Ease::inOutQuad});
            at(6000, [this, done] {
                done();
                takeItemSound();
                vase_->xScale = vase_->yScale = 0.9f;
                to(vase_, {{Prop::xScale, 1}, {Prop::yScale, 1}}, {.time = 1500, .ease = Ease::outElastic});
            });
        });
    }

    // The tube's path over the cracks, each step starting where the last one ended.
    void runGlueAlongCracks() {
        struct Step {
            float x, y, rotation;
            double time;
        };
        static constexpr std::array<Step, 13> path{{{-40, -30, 30, 500},
                                                    {0, -25, 35, 300},
                                                    {50, -230, 55, 800},
                                                    {70, -190, 65, 200},
                                                    {-80, -200, 45, 400},
                                                    {-80, -150, 55, 200},
                                                    {-80, -200, 45, 200},
                                                    {-40, -340, 75, 600},
                                                    {-70, -340, 55, 100},
                                                    {-40, -340, 75, 100},
                                                    {-40, -315, 75, 200},
                                                    {-120, -330, 55, 200},
                                                    {-230, -280, 25, 200}}};
        double start = 0;
        for (std::size_t n = 0; n < path.size(); ++n) {
            const auto& step = path[n];
            PropTargets targets{{Prop::x, step.x}, {Prop::y, step.y}, {Prop::rotation, step.rotation}};
            if (n == 0) targets.emplace_back(Prop::alpha, 1.f);
            if (n + 1 == path.size()) targets.emplace_back(Prop::alpha, 0.f);
            to(epoxy_, targets,
               {.time = step.time, .delay = start, .ease = n == 0 ? Ease::inQuad : Ease::linear});
            start += step.time;
        }
    }

    Ptr<Group> vase_;
    Ptr<Image> broken_, epoxy_;
    std::array<Shard, shardCount> shards_;
};

CREEK_SCENE("inventorypop_4", Inventorypop4);

}  // namespace creek::superitems
