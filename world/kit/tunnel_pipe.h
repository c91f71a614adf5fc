// The tunnel pipes: four vertical pipes join the underground hub kv_tunnelsystem to four places above (pipe 1
// kv_woods1, 2 kv_woods5, 3 kv_secretisland, 4 kv_highpath4). The upper ends share their side of the climb:
//
//     kit.spot("down the pipe", grateBox, [&kit] { climbDownPipe(kit, 3); });       // down into the hub
//     if (arriveFromPipe(kit, tunnelGrate3Opened).opensGrate)       // up out of it, in build()
//         ...hold, then swingGrateOpen(kit, grate, {...}, done) after the scene's delay...
//
// and the close-ups of the grates locked from above rattle alike (lockedGrate). The hub's own side is in its
// scene. Pipe numbers are part of the save format (tunnelEntryPipe) and of the effect names.
#pragma once

#include <string>

#include "world/kit/scene_kit.h"

namespace creek {

// "KVTunnelSystemToPipeN", climbing down pipe N into the hub; "KVTunnelSystemFromPipeN", climbing up it.
std::string toPipeEffect(int pipe);
std::string fromPipeEffect(int pipe);

// Climbing down pipe N at its upper end, whatever is selected: the pipe noted and saved for the hub, the
// rungs sound at `rungsScale`, the scene's cleanUp(), the slide down into the hub.
void climbDownPipe(SceneKit& kit, int pipe, double rungsScale = 1);

struct Arrival {
    bool fromBelow = false;   // the player has just climbed up the pipe
    bool opensGrate = false;  // ...and the grate was closed: it swings open now, from below
};
// The upper end's arrival step, in build(): clears arrivingFromTunnel and, on the first way up, sets the
// grate's slot (0 for a ladder without one), saving both at once before anything moves, so a game stopped
// during the opening resumes with the grate open and a resumed game opens nothing.
Arrival arriveFromPipe(SceneKit& kit, int grateSlot);

// A grate flipping up over its hinge (anchored at the middle of its top edge), pushed open from below: the
// opening sound, the grate shown, its vertical scale to -0.9 in `swing` ms (in-quad), then to -1 in `settle`
// ms (out-elastic); `done` when it has settled.
struct GrateSwing {
    double soundScale = 1;
    double swing = 500;
    double settle = 1000;
};
void swingGrateOpen(SceneKit& kit, const platform::Ptr<platform::DisplayObject>& grate,
                    const GrateSwing& swing, Done done);

// The close-up of a pipe's grate locked from above: its picture, the grate clipped by its frame's mask, and
// one spot over the whole close-up that rattles the grate whatever is selected (input held), then says
// that it will not open from here. No item opens it.
struct LockedGrate {
    std::string background;
    std::string grate;  // 720 x 230
    std::string mask;   // centred at (480, 320)
    Pos grateAt;
};
void lockedGrate(SceneKit& kit, const LockedGrate& art);

}  // namespace creek
