/*
 * Runs one drop through a repeating chain: next() places it and queues its fall, fade and impact,
 * and the end of the fade calls next() again. A shared running flag, cleared at clean-up, breaks
 * the chain.
 */
#include "world/kit/drip_channel.h"

namespace creek {

DripChannel::DripChannel(SceneKit& kit, platform::Ptr<platform::DisplayObject> drop, Choose choose,
                         Impact impact, DripTiming timing)
    : kit_(kit),
      drop_(std::move(drop)),
      choose_(std::move(choose)),
      impact_(std::move(impact)),
      timing_(timing) {
    kit_.onCleanUp([running = running_] { *running = false; });
}

void DripChannel::start() {
    *running_ = true;
    next();
}

void DripChannel::next() {
    if (!*running_) return;
    const Drip drip = choose_();
    drop_->x = drip.at.x;
    drop_->y = timing_.startY;
    drop_->alpha = 1;
    const double wait = kit_.random(timing_.waitMin, timing_.waitMax);
    // With a wait of 2000 and the default fall of 1200, the fade and the impact are both due at
    // 3200.
    const double landing = wait + timing_.fall;
    kit_.to(drop_, {{Prop::y, drip.at.y}}, {.time = timing_.fall, .delay = wait, .ease = Ease::inQuad});
    kit_.to(drop_, {{Prop::alpha, 0}},
            {.time = timing_.vanish, .delay = landing, .onComplete = [this] { next(); }});
    kit_.after(landing, [this, drip, running = running_] {
        if (*running) impact_(drip);
    });
}

}  // namespace creek
