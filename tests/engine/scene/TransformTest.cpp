/*
 * Checks the turning conventions of Euler angles and how a child's local and world places follow
 * from its parent's, comparing vectors within a thousandth.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"

namespace nv {
namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 1e-3f;
}

TEST(Transform, EulerAnglesAreLeftHandedAndReadBackWithinAFullTurn) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
    // This pins the order of the turns: about z right becomes up, about x up becomes forward,
    // about y forward becomes right.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
    EXPECT_THAT(ToEuler(Euler(-10, 200, 360)), IsNear(Vec3(350, 200, 0)));
    EXPECT_THAT(ToEuler(Euler(-90, 30, 0)), IsNear(Vec3(270, 30, 0)));
    EXPECT_THAT(LookRotation({1, 1, 0}) * kForward, IsNear(Normalized({1, 1, 0})));
}

TEST(Transform, ChildrenFollowAndReparentingCanKeepTheWorldPlace) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Node> child = Node::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child->Position(), IsNear(kForward));
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale(2);
    EXPECT_THAT(child->Position(), IsNear(Vec3(2, 0, 0)));

    const Ref<Node> other = Node::Create("other");
    other->SetLocalPosition({5, 0, 0});
    // The child stands at x = 2 in the world and the new parent at 5, so its local x becomes -3.
    // It also takes over the old parent's turn and scale.
    child->SetParent(other, Keep::World);
    EXPECT_THAT(child->LocalPosition(), IsNear(Vec3(-3, 0, 0)));
    EXPECT_THAT(child->Forward(), IsNear(kRight));
    EXPECT_THAT(child->LocalScale(), IsNear(Vec3(2)));

    // A scale of 0 flattens z, so the 9 cannot be reached and reads back as 0, but x and y must
    // still land.
    other->SetLocalScale({1, 1, 0});
    child->SetPosition({6, 1, 9});
    EXPECT_THAT(child->Position(), IsNear(Vec3(6, 1, 0)));
}

}  // namespace
}  // namespace nv
