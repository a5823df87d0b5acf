#include "bake/models/fish/Rig.h"

#include <fmt/format.h>

namespace nv::bake::models {
namespace {

// The nodes, in the order in which they are added.
constexpr int kCarrier = 1;  // moves the whole fish
constexpr int kHead = 2;
constexpr int kSpineBones = 6;  // counting the head
constexpr int kFirstLimb = kHead + kSpineBones;

constexpr float kNeck = 0.22f;
constexpr float kBoneLength = 0.14f;
constexpr int kKeysPerSecond = 24;

// The game starts a leap up to one unit under water and scales it with the fish, and waits without a time
// limit for the mouth to come out and go back in. The fish grows on the way up, since it leaps far from the
// camera.
constexpr float kLeapSeconds = 2;
constexpr float kLeapHeight = 2.1f;  // any higher, and a big fish leaves the zoomed picture
constexpr float kLeapStart = -0.9f;
constexpr float kLeapLength = 2.6f;
constexpr float kLeapGrowth = 1.9f;

struct Pose {
    Vec3 position{0};
    Vec3 angles{0};
    float scale = 1;
    float stroke = 0;  // the phase of the tail beat, in turns
    float effort = 1;
    float curl = 0;  // a bend of the whole body to one side, in degrees a bone
};

float Wave(float turns) {
    return std::sin(2 * kPi * turns);
}

// Each gives the pose at a share t of its clip.
Pose Swim(float t) {
    return {.position = {0, 0.006f * Wave(t), 0},
            .angles = {0.8f * Wave(t + 0.25f), 0, 2 * Wave(t)},
            .stroke = 2 * t};
}

Pose Leap(float t) {
    const float rise = 4 * t * (1 - t);
    return {.position = {0, glm::mix(kLeapStart, kLeapHeight, rise), kLeapLength * (t - 0.3f)},
            .angles = {glm::mix(-68.0f, 75.0f, Ramp(0.1f, 0.9f, t)), 0, 22 * Wave(1.5f * t)},
            .scale = glm::mix(1.0f, kLeapGrowth, Ramp(0, 0.4f, rise)),
            .stroke = 6 * t,
            .effort = 2};
}

Pose Splash(float t) {
    const float rise = std::sin(kPi * t);
    return {.position = {0, 0.25f * rise, 0},
            .angles = {-30 * Wave(t), 0, 60 * rise},
            .stroke = 3 * t,
            .effort = 1.8f,
            .curl = 10 * Wave(t)};
}

Pose Struggle(float t) {
    return {.position = {0, 0.03f * Wave(t), 0},
            .angles = {-6 * Wave(t), 0, 16 * Wave(t + 0.15f)},
            .stroke = 3 * t,
            .effort = 1.7f,
            .curl = 7 * Wave(2 * t)};
}

struct Motion {
    float seconds;
    Pose (*pose)(float t);
};

constexpr std::array<Motion, kCatchClips.size()> kMotions{
    {{1.5f, Swim}, {kLeapSeconds, Leap}, {1, Splash}, {1, Struggle}}};

// A wave runs from head to tail and grows on the way; the head swings a little against it.
float BendOf(int bone, const Pose& pose, const Rig& rig) {
    constexpr std::array<float, kSpineBones> kSwing{-2.5f, 3.5f, 6, 8.5f, 11, 14};
    constexpr float kLag = 0.11f;
    const float curl = bone == 0 ? -pose.curl : pose.curl;
    return rig.flex * (kSwing[bone] * pose.effort * Wave(pose.stroke - kLag * rig.waves * bone) + curl);
}

// Every clip keys the same properties, so that none is left in the state that another gave it.
Clip Animate(std::string_view name, const Motion& motion, const Rig& rig) {
    Clip clip{std::string(name), motion.seconds, {}};
    for (int node = kCarrier; node < kFirstLimb + 2; ++node) clip.tracks.push_back({.node = node});
    const auto track = [&](int node) -> Track& { return clip.tracks[node - kCarrier]; };

    const int keys = static_cast<int>(motion.seconds * kKeysPerSecond);
    for (int key = 0; key <= keys; ++key) {
        const Pose pose = motion.pose(Share(key, keys));
        track(kCarrier).positions.push_back(pose.position);
        track(kCarrier).rotations.push_back(FromEuler(pose.angles));
        track(kCarrier).scales.emplace_back(pose.scale);
        for (int bone = 0; bone < kSpineBones; ++bone) {
            track(kHead + bone).rotations.push_back(Turn(BendOf(bone, pose, rig), rig.bendAxis));
        }
        for (int limb = 0; limb < 2; ++limb) {
            track(kFirstLimb + limb)
                .rotations.push_back(Turn(rig.flap * Wave(pose.stroke), rig.limbs[limb].axis));
        }
    }
    return clip;
}

void AddBones(Model& model, const Rig& rig) {
    const Vec3 neck = kForward * kNeck;
    model.AddNode({.name = "Body"});
    model.AddNode({.name = "Dummy01", .parent = 0});
    model.AddNode({.name = "Head", .parent = kCarrier, .position = neck});
    model.AddNode({.name = "Spine1", .parent = kCarrier, .position = neck});
    for (int bone = 2; bone < kSpineBones; ++bone) {
        model.AddNode({fmt::format("Spine{}", bone), kHead + bone - 1, -kForward * kBoneLength});
    }
    for (int limb = 0; limb < 2; ++limb) {
        model.AddNode({fmt::format("Limb{}", limb + 1), kHead + 1, rig.limbs[limb].pivot - neck});
    }
    model.AddNode({std::string(kMouthBone), kHead, rig.mouth - neck});
}

// A vertex follows the two bones whose middles it lies between.
void BindToSpine(Vertex& vertex) {
    const float along =
        std::clamp((kNeck - vertex.position.z) / kBoneLength + 0.5f, 0.0f, kSpineBones - 1.0f);
    const int bone = std::min(static_cast<int>(along), kSpineBones - 2);
    const float rest = 1 - vertex.weights.z;
    vertex.joints.x = kHead + bone;
    vertex.joints.y = kHead + bone + 1;
    vertex.weights.y = rest * (along - bone);
    vertex.weights.x = rest - vertex.weights.y;
}

}  // namespace

void BindToLimb(Vertex& vertex, int limb, float share) {
    vertex.joints.z = kFirstLimb + limb;
    vertex.weights.z = share;
}

void AddRig(Model& model, const Rig& rig) {
    AddBones(model, rig);
    for (Vertex& vertex : model.mesh.vertices) BindToSpine(vertex);
    model.skinned = true;
    for (size_t i = 0; i < kMotions.size(); ++i)
        model.clips.push_back(Animate(kCatchClips[i], kMotions[i], rig));
}

}  // namespace nv::bake::models
