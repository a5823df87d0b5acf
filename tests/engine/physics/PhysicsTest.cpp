/*
 * Steps the physics world for set times and compares where bodies end up with values worked out by
 * hand, then casts rays at shapes built from a template. Bodies are joined into chains by springs,
 * each link hanging from the one before, with a kinematic anchor on top.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/scene/Template.h"
#include "support/Frames.h"

namespace nv {
namespace {

Ref<PointBody> MakeAnchor(Vec3 position) {
    const Ref<PointBody> body = Node::Create("anchor")->AddComponent<PointBody>();
    // A kinematic body is not moved by gravity or by the pull of the chain.
    body->kinematic = true;
    body->GetNode().SetPosition(position);
    return body;
}

// Fifteen points like those of the fishing line, along z.
std::vector<Ref<SpringJoint>> MakeChain(Ref<PointBody> from, float spring) {
    std::vector<Ref<SpringJoint>> chain;
    for (int i = 0; i < 15; ++i) {
        const Ref<SpringJoint> joint = Node::Create("point")->AddComponent<SpringJoint>();
        joint->GetNode().SetPosition(from->GetNode().Position() + kForward * 0.5f);
        joint->connectedBody = from;
        joint->spring = spring;
        joint->damper = joint->maxDistance = 0.01f;
        joint->Body().mass = 0.0003f;
        joint->Body().drag = 7.9f;
        // The next point hangs from this one, half a unit further along z.
        from = joint->Body();
        chain.push_back(joint);
    }
    return chain;
}

TEST(Physics, AForceActsForOneStepAndGravityGoesOn) {
    const Ref<PointBody> body = Node::Create("lure")->AddComponent<PointBody>();
    body->mass = 0.5f;
    body->AddForce(kForward * 180.0f);
    RunSeconds(1);
    // 180 / 0.5 * 0.02 = 7.2, the gain of a single step of 0.02 seconds. Acting for the whole
    // second, the force would give 360.
    EXPECT_NEAR(body->velocity.z, 7.2f, 1e-4f);
    EXPECT_NEAR(body->velocity.y, -9.81f, 1e-3f);

    body->kinematic = true;
    const Vec3 resting = body->GetNode().Position();
    RunSeconds(1);
    EXPECT_EQ(body->GetNode().Position(), resting);
}

TEST(Physics, ALightChainSettlesWhereItsSpringsCarryIt) {
    const std::vector<Ref<SpringJoint>> chain = MakeChain(MakeAnchor(kZero), 0.09f);
    // Long enough for the swing to die out. The expected depth is 0.353 * 0.842 / 0.09 + 0.15,
    // about 3.45 below the anchor, where 0.842 is what drag leaves of gravity's gain in a step.
    RunSeconds(30);
    // Link n from the bottom carries n points: 120 weights in all, and 15 slack lengths.
    EXPECT_NEAR(chain.back()->GetNode().Position().y,
                -(120 * 0.0003f * 9.81f * (1 - 7.9f * 0.02f) / 0.09f + 0.15f), 0.05f);
    EXPECT_LT(glm::length(chain.back()->Body().velocity), 0.01f);
}

TEST(Physics, AStiffChainWithAHeavyEndDoesNotBlowUp) {
    const std::vector<Ref<SpringJoint>> chain = MakeChain(MakeAnchor(kZero), 500);
    chain.back()->Body().mass = 1;
    chain.back()->Body().AddForce({0, 1500, -3500});
    RunSeconds(10);
    // The chain is laid out 7.5 long, so 15 leaves room for stretch. A position that has become
    // NaN fails too, since it compares as false.
    for (const Ref<SpringJoint>& joint : chain) EXPECT_LT(glm::length(joint->GetNode().Position()), 15);
}

TEST(Physics, RaysHitEnabledShapesNearestFirst) {
    Template::Parse(R"(
        <Node name="root">
          <BoxCollider name="flat" pos="0 0 9" scale="1 1 0"/>
          <SphereCollider name="ball" pos="0 0 5" scale="2" layer="Water"/>
          <BoxCollider name="turned" pos="1.5 0 7" rot="0 90 0" size="1 1 4"/>
          <BoxCollider name="beside" pos="1.5 0 2" size="1 1 4"/>
          <SphereCollider name="around" radius="1"/>
          <SphereCollider name="hidden" pos="0 0 2" active="false"/>
        </Node>)")
        .Instantiate();

    // The default ray starts at the origin and runs along z. It meets the ball of radius 1 at 5 -
    // 1 = 4, then the turned box, whose long side now lies across the ray, at 7 - 0.5 = 6.5, then
    // the flat box at 9. The unturned box spans x from 1 to 2 and is missed, and the sphere around
    // the start is not counted.
    const std::vector<RayHit> hits = Collider::RaycastAll({});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].node->Name(), "ball");
    EXPECT_NEAR(hits[0].distance, 4, 1e-4f);
    EXPECT_NEAR(hits[1].point.z, 6.5f, 1e-4f);
    EXPECT_EQ(hits[2].node->Name(), "flat");
    EXPECT_FALSE(Collider::RaycastFirst({}, 3.9f));
    // The ball is nearer but lies on the Water layer, so the mask passes it over.
    EXPECT_EQ(Collider::RaycastFirst({}, 100, LayerMask::Of({kDefaultLayer}))->node->Name(), "turned");
}

}  // namespace
}  // namespace nv
