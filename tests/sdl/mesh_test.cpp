// The shapes the renderer fills: a pill (corner radius half its height) must be covered whole.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/mesh.h"

namespace platform {
namespace {

float triangleArea(Point a, Point b, Point c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

TEST(Mesh, RoundedRectsAreFilledWholeUpToAPill) {
    for (float radius : {0.f, 5.f, 10.f, 20.f}) {  // 20 is half the height: the sides' corners meet
        SCOPED_TRACE(radius);
        const Bounds box{0, 0, 200, 40};
        const auto outline = roundedRectOutline(box, radius, 8);
        const auto triangles = triangulate(outline);
        ASSERT_EQ(triangles.size() % 3, 0u);
        float covered = 0;
        for (std::size_t i = 0; i < triangles.size(); i += 3)
            covered += triangleArea(outline[triangles[i]], outline[triangles[i + 1]], outline[triangles[i + 2]]);
        const float r = radius;
        const float expected = 200 * 40 - (4 - 3.14159265f) * r * r;
        EXPECT_NEAR(covered, expected, expected * 0.01f);
    }
}

}  // namespace
}  // namespace platform
