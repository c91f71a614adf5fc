/*
 * Checks the easing curves as plain functions from time to progress, without an engine. The tests
 * cover the two ends, chosen points between them, overshoot, and input outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/motion/motion.h"

namespace platform {
namespace {

// The list is kept by hand: a new curve gets the end-point checks only once it is added here.
constexpr Ease allCurves[] = {Ease::linear,    Ease::inQuad,     Ease::outQuad,      Ease::inOutQuad,
                              Ease::inElastic, Ease::outElastic, Ease::inOutElastic, Ease::outBounce};

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (Ease curve : allCurves) {
        EXPECT_FLOAT_EQ(ease(curve, 0), 0) << static_cast<int>(curve);
        EXPECT_FLOAT_EQ(ease(curve, 1), 1) << static_cast<int>(curve);
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease curve;
        float t, expected;
    } cases[] = {
        {Ease::linear, 0.3f, 0.3f},         {Ease::inQuad, 0.5f, 0.25f},        {Ease::outQuad, 0.5f, 0.75f},
        {Ease::inOutQuad, 0.25f, 0.125f},   {Ease::inOutQuad, 0.778f, 0.9014f},  // 2800 ms of a 3600 ms move
        {Ease::outBounce, 1 / 2.75f, 1.f},                                       // the first landing
        {Ease::outBounce, 0.5f, 0.765625f}, {Ease::outElastic, 0.075f, 1.f},     // a quarter period in: the
                                                                              // first crossing of the target
        {Ease::inElastic, 0.925f, 0.f},     {Ease::inOutElastic, 0.5f, 0.5f},
    };
    // Worked by hand, outQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and inOutQuad at 0.778 is 1 - 2 *
    // 0.222 * 0.222, about 0.9014.
    for (const Case& c : cases) {
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-4) << static_cast<int>(c.curve) << " at " << c.t;
    }
}

TEST(Easing, ElasticCurvesOvershootAndInputIsClamped) {
    float highest = 0, lowest = 0;
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, ease(Ease::outElastic, i / 100.f));
        lowest = std::min(lowest, ease(Ease::inElastic, i / 100.f));
    }
    EXPECT_GT(highest, 1.1f);
    EXPECT_LT(lowest, -0.1f);
    // Without clamping, 1.5 squared would give 2.25.
    EXPECT_FLOAT_EQ(ease(Ease::inQuad, 1.5f), 1);
    EXPECT_FLOAT_EQ(ease(Ease::outQuad, -0.5f), 0);
}

}  // namespace
}  // namespace platform
