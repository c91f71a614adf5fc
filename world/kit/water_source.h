// The water sources: the spots on a creek, a pool or a waterfall where the repaired vase and the empty soda
// bottle are filled. Every member builds the same fill overlay (above its art, below its hotspots) and gives
// its water spot the same fill handler; members differ only in a few answers of their own.
//
//     WaterSource water(kit);                                   // the overlay, at this point of the stack
//     ...                                                       // art that lies above it
//     water.spot(MaskedImage{"images/kv_woods1_creektrigger.png", "images/kv_woods1_creektriggermask.jpg",
//                            {90, 500}});
#pragma once

#include <functional>
#include <vector>

#include "world/kit/scene_kit.h"

namespace creek {

class WaterSource {
  public:
    // What a member answers differently. Unset answers are the common ones.
    struct Answers {
        std::function<bool()> answers{};  // while false the spot does nothing at all (a finished puzzle)
        std::function<void()>
            emptyHand{};  // default popText(139), which the satchel turns into 139, 140, 141
        std::function<void()> sealedBoat{};  // default popText(137)
        std::vector<Refusal> items{};        // further items of the member's own steps, tested after the boat
    };

    // Builds the five overlay objects at the top of the scene as it stands.
    explicit WaterSource(SceneKit& kit);

    // Makes `shape` the water spot with the fill handler.
    template <class Shape>
    platform::Ptr<platform::DisplayObject> spot(const Shape& shape, Answers answers = {}) {
        answers_ = std::move(answers);
        return kit_.spot("water", shape, [this] { touch(); });
    }

    // The fill handler (the spot's touch, phase "began", busy 0).
    void touch();

    platform::Ptr<platform::Rect> dimmer;
    platform::Ptr<platform::Image> vase, vaseWater, bottle, bottleWater;

  private:
    enum class Vessel { vase, bottle };
    // How one vessel is filled: what the shared dip animation moves, and where.
    struct Dip {
        platform::Ptr<platform::Image> vessel, water;
        float waterAlpha;           // how much of the water shows through the vessel
        float tilt;                 // the vessel's rotation at the bottom of the dip
        PropTargets rise, settle;   // the water's two steps into the vessel
        double riseTime;            // the first step's length, after which the second starts
        double fadeDelay;           // from the end of the settling to the fade-out
        std::function<int()> line;  // the message shown once the water has settled
    };
    void fill(int item, int becomes, int slot, Vessel vessel);
    Dip dipOf(Vessel vessel);
    void dipAnimation(const Dip& dip, Done done);

    SceneKit& kit_;
    Answers answers_;
};

}  // namespace creek
