/*
 * Lets a finger carry a picture about, through one touch listener that shares a small record of
 * the drag. The began phase notes the grab offset and starts the lift, moved places the picture
 * from that offset, and ended and cancelled both bring it back to scale 1 and its resting turn.
 */
#include "world/kit/drag.h"

#include <algorithm>

namespace creek {

using platform::TouchPhase;

void makeDraggable(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& picture,
                   DragSettings settings) {
    struct Hold {
        float restTurn = 0;
        Pos offset{};  // from the touch to the centre, in the scene's coordinates
        platform::TransitionId lift = 0;
    };
    auto hold = std::make_shared<Hold>(Hold{.restTurn = picture->rotation});
    // The picture holds this listener, so the listener keeps only a weak reference; a strong one
    // would keep the picture alive through itself.
    platform::Ref<platform::DisplayObject> ref = picture;
    picture->setTouchListener([&kit, ref, hold, settings](const platform::TouchEvent& event) {
        auto obj = ref.lock();
        if (!obj || kit.game.busy > 0) return true;
        auto& input = kit.game.engine.input;
        const Pos at = kit.view().contentToLocal({event.x, event.y});
        switch (event.phase) {
            case TouchPhase::began:
                if (!settings.sound.empty()) kit.game.playSFX(settings.sound);
                input.setFocus(obj.get(), event.id);
                obj->toFront();
                // Keeps the picture from jumping to the finger: a centre at x 300 touched at 320
                // gives -20, so a move to 350 puts it at 330.
                hold->offset = {obj->x - at.x, obj->y - at.y};
                hold->lift = kit.to(obj,
                                    {{Prop::xScale, settings.liftScale},
                                     {Prop::yScale, settings.liftScale},
                                     {Prop::rotation, hold->restTurn + settings.liftTurn}},
                                    {.time = settings.liftTime});
                break;
            case TouchPhase::moved:
                input.setFocus(obj.get(), event.id);
                // std::clamp needs first <= second; a range left at its default {0, 0} pins the
                // centre to 0 on that axis.
                obj->x = std::clamp(at.x + hold->offset.x, settings.clampX.first, settings.clampX.second);
                obj->y = std::clamp(at.y + hold->offset.y, settings.clampY.first, settings.clampY.second);
                break;
            case TouchPhase::ended:
            case TouchPhase::cancelled:
                input.clearFocus(event.id);
                hold->offset = {};
                kit.game.engine.motion.cancel(hold->lift);  // put down at once, even while still rising
                kit.to(obj, {{Prop::xScale, 1}, {Prop::yScale, 1}, {Prop::rotation, hold->restTurn}},
                       {.time = settings.dropTime});
                break;
        }
        return true;
    });
}

}  // namespace creek
