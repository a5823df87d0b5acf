// Moves the point bodies by one step. Springs are solved implicitly, for the velocities at the end of
// the step, so that a chain of nearly weightless points stays calm however stiff it is.

#include <algorithm>
#include <vector>

#include "engine/physics/PointBody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/scene/Frame.h"
#include "engine/scene/LiveList.h"

namespace nv {

// Velocities are settled first, by forces and then by springs, and only then do the nodes move, so
// every spring in a step sees the same positions.
class PhysicsStep {
public:
    static void Run() {
        for (const Ref<PointBody>& body : LiveList<PointBody>::All()) Accelerate(*body);
        SolveSprings();
        for (const Ref<PointBody>& body : LiveList<PointBody>::All()) {
            if (!body->kinematic)
                body->GetNode().SetPosition(body->GetNode().Position() + body->velocity * kStep);
        }
    }

private:
    static constexpr float kStep = Time::kPhysicsStep;
    static constexpr Vec3 kGravity{0, -9.81f, 0};
    static constexpr float kMinMass = 1e-7f;
    static constexpr int kIterations = 16;

    // A stretched spring. Its impulse on `a` must come to: pull + resistance * (b's velocity - a's).
    struct Link {
        PointBody* a;
        PointBody* b;
        Vec3 pull;
        float resistance;
        Vec3 impulse = kZero;
    };

    static float InverseMass(const PointBody& body) {
        // A kinematic body counts as infinitely heavy, so impulses never move it; the floor keeps
        // a mass of 0 from dividing by zero.
        return body.kinematic ? 0 : 1 / std::max(body.mass, kMinMass);
    }

    static void Accelerate(PointBody& body) {
        body.velocity += std::exchange(body.m_force, kZero) * InverseMass(body) * kStep;
        if (body.useGravity) body.velocity += kGravity * kStep;
        // The floor at 0 stops a large drag from turning the body back; a kinematic body stands
        // still for the springs.
        body.velocity *= body.kinematic ? 0 : std::max(1 - body.drag * kStep, 0.0f);
    }

    static void SolveSprings() {
        static std::vector<Link> links;
        links.clear();
        for (const Ref<SpringJoint>& joint : LiveList<SpringJoint>::All()) AddIfStretched(*joint, links);
        // Each relaxed link disturbs its neighbours through the bodies they share, so the whole
        // list is swept repeatedly.
        for (int i = 0; i < kIterations; ++i) std::ranges::for_each(links, Relax);
    }

    static void AddIfStretched(const SpringJoint& joint, std::vector<Link>& links) {
        PointBody* a = joint.GetComponent<PointBody>().Get();
        PointBody* b = joint.connectedBody.Get();
        if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) return;
        const Vec3 span = b->GetNode().Position() - a->GetNode().Position();
        const float stretch = glm::length(span) - joint.maxDistance;
        if (stretch <= 0) return;
        // By the end of the step the stretch has grown by the relative velocity times kStep;
        // multiplying the spring and damper forces by kStep and gathering the velocity terms gives
        // pull and resistance.
        links.push_back({a, b, Normalized(span) * stretch * joint.spring * kStep,
                         (joint.spring * kStep + joint.damper) * kStep});
    }

    static void Relax(Link& link) {
        const float inverseA = InverseMass(*link.a);
        const float inverseB = InverseMass(*link.b);
        const Vec3 missing =
            link.pull + link.resistance * (link.b->velocity - link.a->velocity) - link.impulse;
        // The impulse itself changes the relative velocity, which the divisor allows for: with
        // pull 4, resistance 1, both inverse masses 1 and the bodies at rest, 4/3 is added, the
        // relative velocity becomes -8/3, and 4 - 8/3 is again 4/3.
        const Vec3 added = missing / (1 + link.resistance * (inverseA + inverseB));
        link.impulse += added;
        link.a->velocity += added * inverseA;
        link.b->velocity -= added * inverseB;
    }
};

static const FrameStep kPhysicsStep(Phase::Physics, &PhysicsStep::Run);

}  // namespace nv
