/*
 * Chains one drop through completion callbacks: the swelling object grows, its end starts both its
 * own shrink and the falling object's drop, and the landing calls loop.next() for another round.
 * Both objects are reused, so each phase first resets what the round before left on them.
 */
#include "world/far/maple_drip.h"

namespace creek {

IdleLoop::Cycle mapleDrip(MapleDrip drip) {
    return [drip](IdleLoop& loop) {
        auto& swelling = *drip.swelling;
        swelling.y = drip.swellY;
        swelling.xScale = 0.8f;
        swelling.yScale = 0.1f;
        swelling.alpha = 1;
        if (drip.eachDrop) drip.eachDrop(loop);
        loop.to(drip.swelling, {{Prop::xScale, 1}, {Prop::yScale, 1}},
                {.time = drip.swellTime, .ease = Ease::outElastic, .onComplete = [drip, &loop] {
                     // The shrink runs beside the first 100 ms of the fall, so the drop seems to
                     // pass from one object to the other.
                     loop.to(drip.swelling, {{Prop::xScale, 0.1f}, {Prop::yScale, 0.1f}, {Prop::alpha, 0}},
                             {.time = 100});
                     auto& falling = *drip.falling;
                     falling.x = drip.fallFrom.x;
                     falling.y = drip.fallFrom.y;
                     falling.xScale = falling.yScale = 1;
                     falling.alpha = 1;
                     loop.to(drip.falling,
                             {{Prop::x, drip.fallTo.x},
                              {Prop::y, drip.fallTo.y},
                              {Prop::xScale, drip.landedScale},
                              {Prop::yScale, drip.landedScale}},
                             {.time = drip.fallTime, .ease = Ease::inQuad, .onComplete = [drip, &loop] {
                                  if (drip.hiddenOnLanding) drip.falling->alpha = 0;
                                  loop.next();
                              }});
                 }});
    };
}

}  // namespace creek
