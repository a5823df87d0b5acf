/*
 * Checks line, plane and sphere intersections, comparison tolerances and easing, and the orders a
 * shuffled list can come out in.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/foundation/MathUtil.h"
#include "game/foundation/RandomSortList.h"

namespace nv::MathUtil {
namespace {

TEST(MathUtil, ALineMeetsAPlaneInEitherDirection) {
    Vec3 point;
    // The water is the plane y = 0. From y = 2 an upward direction meets it two steps behind the
    // start, at z = -2, so the line counts in both directions.
    EXPECT_TRUE(IntersectLineWaterPlane({1, 2, 0}, {0, 1, 1}, point));
    EXPECT_EQ(point, Vec3(1, 0, -2));
    EXPECT_TRUE(IntersectLinePlane(kZero, {1, 0, 1}, Plane::Through({0, 0, 3}, {0, 0, -2}), point));
    EXPECT_EQ(point, Vec3(3, 0, 3));
    // A line parallel to the plane has no meeting point, and the earlier result is reset to zero.
    EXPECT_FALSE(IntersectLineWaterPlane({0, 2, 0}, kRight, point));
    EXPECT_EQ(point, kZero);
}

TEST(MathUtil, ARayMeetsOnlyASphereAheadOrAroundIt) {
    EXPECT_TRUE(IsCollideLineSphere(kZero, kForward, {1, 0, 5}, 1));
    EXPECT_TRUE(IsCollideLineSphere(kZero, kForward, {0, 0, -0.5f}, 1));
    EXPECT_FALSE(IsCollideLineSphere(kZero, kForward, {1.1f, 0, 5}, 1));
    EXPECT_FALSE(IsCollideLineSphere(kZero, kForward, {0, 0, -5}, 1));
}

TEST(MathUtil, TolerancesIncludeTheirBoundsAndEasingNeverOvershoots) {
    EXPECT_TRUE(IsFloatValueEqual(1.0001f, 1));
    EXPECT_FALSE(IsVector3ValueEqual(kOne, {1, 1, 1.0002f}));
    // The factor 0.5 * 4 is more than 1 and is held there, so the value lands on 10 exactly. With
    // 0.1 * 2 it covers a fifth of the way.
    EXPECT_EQ(FloatNearTo(0, 10, 0.5f, 4), 10);
    EXPECT_FLOAT_EQ(FloatNearTo(0, 10, 0.1f, 2), 2);
}

TEST(RandomSortList, ShufflesAllButTheFirstWhichComesLast) {
    std::set<std::vector<int>> orders;
    // Fifty shuffles make it practically certain that both possible orders turn up.
    for (int i = 0; i < 50; ++i) orders.insert(RandomSortList(std::vector{1, 2, 3}));
    EXPECT_EQ(orders, (std::set<std::vector<int>>{{2, 3, 1}, {3, 2, 1}}));
}

}  // namespace
}  // namespace nv::MathUtil
