/*
 * Returns a cycle that captures the object and asks the loop for its next round when a turn
 * completes.
 */
#include "world/kit/spinning.h"

namespace creek {

IdleLoop::Cycle spinning(platform::Ptr<platform::DisplayObject> obj, double turnMs) {
    return [obj = std::move(obj), turnMs](IdleLoop& loop) {
        // The last turn ended at 360, so without this reset the next would have no angle left to
        // cover.
        obj->rotation = 0;
        loop.to(obj, {{platform::Prop::rotation, 360}},
                {.time = turnMs, .onComplete = [&loop] { loop.next(); }});
    };
}

}  // namespace creek
