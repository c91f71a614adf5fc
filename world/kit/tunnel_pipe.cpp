/*
 * Carries the player between the upper pipe ends and the hub, and animates the grates at those
 * ends. Going down stores the pipe number before the scene changes. Coming up is recognised by a
 * saved flag that is cleared when read, and the returned Arrival tells the scene whether a swing
 * has to follow.
 */
#include "world/kit/tunnel_pipe.h"

namespace creek {

std::string toPipeEffect(int pipe) { return "KVTunnelSystemToPipe" + std::to_string(pipe); }
std::string fromPipeEffect(int pipe) { return "KVTunnelSystemFromPipe" + std::to_string(pipe); }

void climbDownPipe(SceneKit& kit, int pipe, double rungsScale) {
    kit.set(tunnelEntryPipe, pipe);
    kit.game.playSFX("kv_sfx_metalrungs", rungsScale);
    // Pipe 3 gives "KVTunnelSystemToPipe3".
    kit.goTo("kv_tunnelsystem", toPipeEffect(pipe));
}

Arrival arriveFromPipe(SceneKit& kit, int grateSlot) {
    auto& slots = kit.game.gameData;
    // Without the flag nothing is changed or saved, and both fields of the result stay false.
    if (!slots[arrivingFromTunnel].boolean()) return {};
    slots[arrivingFromTunnel] = false;
    Arrival arrival{.fromBelow = true};
    // A grate that is already open leaves opensGrate false, so its swing is not played again.
    if (grateSlot && !slots[grateSlot].boolean()) {
        slots[grateSlot] = true;
        arrival.opensGrate = true;
    }
    kit.game.saveGameData();  // once, after both changes
    return arrival;
}

void swingGrateOpen(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& grate,
                    const GrateSwing& swing, Done done) {
    kit.game.playSFX("kv_sfx_opentunnelgrate", swing.soundScale);
    grate->alpha = 1;
    kit.to(grate, {{Prop::yScale, -0.9f}}, {.time = swing.swing, .ease = Ease::inQuad});
    // Waits out the first tween, so the two never pull at yScale together. With the defaults it
    // starts at 500 ms and calls done at 1500 ms.
    kit.to(grate, {{Prop::yScale, -1}},
           {.time = swing.settle,
            .delay = swing.swing,
            .ease = Ease::outElastic,
            .onComplete = std::move(done)});
}

void lockedGrate(SceneKit& kit, const LockedGrate& art) {
    kit.background(art.background);
    auto frame = kit.maskedGroup(art.mask);
    auto grate = kit.image(art.grate, art.grateAt, Size{720, 230}, frame.get());
    // The handler outlives this call, so it holds its own pointer to the grate; kit is held by
    // reference and must outlive the spot.
    kit.spot("the locked grate", FullScreen{}, [&kit, grate] {
        kit.oneShot([&kit, grate](Done done) {
            kit.game.playSFX("kv_sfx_locked_tunnelgrate");
            // Its two lower corners lift and drop back onto the frame.
            kit.to(grate, {{Prop::y2, -30}, {Prop::y3, -30}}, {.time = 200});
            kit.to(grate, {{Prop::y2, 0}, {Prop::y3, 0}},
                   {.time = 400, .delay = 200, .ease = Ease::outBounce, .onComplete = [&kit, done] {
                        kit.game.popText(173);
                        done();
                    }});
        });
    });
}

}  // namespace creek
