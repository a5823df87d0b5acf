/*
 * Moves a fish by one step per call of Swim: the heading machine turns the node, the speed machine
 * adjusts the velocity, and position and scale follow from both. The machines share a pattern, in
 * which a setter enters a state, zeroes its clock and draws its targets, and an update runs until
 * the clock passes the drawn duration. They meet where a U-turn starts a fast spell and where a
 * tap starts both a dash and a turn. Derived classes supply the pull, the height of the next
 * centre and, if they like, the forward speed. InitSwimming must come before Swim and
 * PlaceAtRandom.
 */
#include "game/aquarium/scene/SwimmingFish.h"

#include <algorithm>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/Time.h"
#include "game/fishing/CreateFish.h"
#include "game/fishing/FishAni.h"
#include "game/foundation/tables/GameData.h"

namespace nv {
namespace {

constexpr float kMinStraightSeconds = 1;
constexpr float kMaxStraightSeconds = 3;
constexpr int kPitchLimit = 10;
// The share of the remaining angle that is closed at each call, whatever its delta.
constexpr float kBlendPerFrame = 0.1f;
// Multiplies DefaultVel, as minSpeedRatio does.
constexpr float kTopSpeedRatio = 4;
constexpr float kSlowestClip = 0.2f;
constexpr float kNearLimit = -3;
constexpr float kBigFishLeeway = -0.5f;  // a big fish counts as gone only twice as far out
constexpr float kTapReach = 100;
constexpr float kDashClipSpeed = 0.7f;
constexpr float kShortestDash = 0.5f;
constexpr float kLongestDash = 1;

struct SwimClass {
    FISH_SWIM type;
    float clipSpeed;
    float minSpeedRatio;
};

// A bound belongs to the larger class: 0.15 is already Normal and 1 already Big. Larger fish beat
// their tails more slowly but have a higher lowest speed.
SwimClass ClassOf(float baseLength) {
    if (baseLength < 0.15f) return {FISH_SWIM::Small, 0.7f, 0.8f};
    if (baseLength < 1) return {FISH_SWIM::Normal, 0.6f, 1};
    return {FISH_SWIM::Big, 0.5f, 1.3f};
}

const std::string& SwimClip() {
    return FishAni::TryAnimName().front();
}

// The list needs at least four names for this.
const std::string& DashClip() {
    return FishAni::TryAnimName()[3];
}

}  // namespace

const Data_AquaFish& SwimmingFish::StyleOf(std::string_view fishId) {
    // The fallback relies on the table having at least one row.
    const Data_AquaFish* row = GameData::GetAquaFish(fishId);
    return row ? *row : *GameData::ListAquaFish.front();
}

Ref<Node> SwimmingFish::LoadModel(std::string_view fishId, Ref<Node> parent) {
    // The callback fills this local by reference, so it has to run before LoadFish returns.
    Ref<Node> fish;
    if (GameData::IsFish(fishId))
        CreateFish::LoadFish(fishId, FishShaderMode::normal, [&fish](Ref<Node> loaded) { fish = loaded; });
    if (!fish) return fish;
    fish->SetParent(parent);
    fish->Child(0)->AddComponent<BoxCollider>()->FitToMesh();  // for the taps that startle it
    return fish;
}

float SwimmingFish::CruisingSpeed(const Data_AquaFish& style) {
    // Longer fish are slower: a length of 3 gives about 0.55, while lengths below about 2.3 stay
    // at 0.7 and those above about 4.1 at 0.4.
    return Clamp(2.98f / style.m_fFishBaseLength * 0.55f, 0.4f, 0.7f);
}

std::vector<float> SwimmingFish::DrawDepths() {
    std::vector<float> depths{23, 26, 29, 32, 29, 26, 23, 20, 23};
    // A Fisher-Yates shuffle, which relies on the integer Range leaving out its upper end. Some
    // depths occur more than once, so two fish may share one.
    for (int last = static_cast<int>(depths.size()) - 1; last > 0; --last) {
        std::swap(depths[last], depths[Dice().Range(0, last + 1)]);
    }
    return depths;
}

RandomGenerator& SwimmingFish::Dice() {
    // Seeded once, at the first draw, and then shared by the fish.
    static RandomGenerator dice(DateTime::Now().Ticks());
    return dice;
}

void SwimmingFish::InitSwimming(const Data_AquaFish& style, Ref<Camera> camera, Vec3 center) {
    m_style = &style;
    m_camera = camera;
    m_clips = GetNode().Child(0)->GetComponent<Animation>();
    m_clips->State(SwimClip()).wrap = WrapMode::Loop;
    m_clips->Play(SwimClip());
    m_clips->State(SwimClip()).time = Dice().Value();  // or a whole tank would beat its tails in step

    // Every fish starts with a gentle spell, before its own speeds apply.
    SetFishRotState(FISH_ROTATE::Go);
    // Draws from the ratios and durations the fields hold before the lines below replace them.
    // With the header's defaults the middle ratio is 1.75, so the first target lies between 0.15
    // and 0.525, reached in 2 to 4 seconds.
    SetFishSpeedState(FISH_SPEED::Down);

    const SwimClass swimClass = ClassOf(style.m_fFishBaseLength);
    SwimType = swimClass.type;
    m_fAnimSpeed = swimClass.clipSpeed;
    m_fMinVelRatio = swimClass.minSpeedRatio;
    m_fMaxVelRatio = kTopSpeedRatio;
    m_fMinSpeedDurationTime = style.m_fMinSpeedDurTime;
    m_fMaxSpeedDurationTime = style.m_fMaxSpeedDurTime;
    SetClipSpeed(m_fAnimSpeed);
    m_PosCenter = center;
    UpdateBounds(center.z);
}

void SwimmingFish::PlaceAtRandom(float height) {
    // The spread across the view uses the bounds that InitSwimming computed.
    GetNode().SetLocalEuler({0, Dice().Range(0.f, 360.f), 0});
    GetNode().SetLocalPosition({Dice().Range(-m_vWorldPosMax.x, m_vWorldPosMax.x), height, m_PosCenter.z});
    GetNode().SetLocalScale(m_fMaxModelScale);
}

void SwimmingFish::SetClipSpeed(float speed) {
    m_clips->State(SwimClip()).speed = speed;
}

void SwimmingFish::Swim(float delta) {
    UpdateHeading(delta);
    // Looking along its own forward is the same heading without roll, so this gradually rights a
    // fish that has tilted sideways.
    GetNode().SetLocalRotation(
        Slerp(GetNode().LocalRotation(), LookRotation(GetNode().Forward()), kBlendPerFrame));
    // Counted after the update, so a state entered just now already has this step on its clock.
    m_fRotTime += delta;

    UpdateSpeed(delta);
    m_fSpeedTime += delta;
    MoveAndScale(delta);
}

// ---- Bounds

void SwimmingFish::UpdateBounds(float depth) {
    // Without a camera the bounds keep their old value and CheckOutOfCamera says false, so no
    // U-turn ever starts.
    if (!m_camera) return;
    m_vWorldPosMax = m_camera->ViewportToWorldPoint({1, 1, depth});
    OnBoundsUpdated();
}

bool SwimmingFish::CheckOutOfCamera() const {
    if (!m_camera) return false;
    const bool big = SwimType == FISH_SWIM::Big;
    Vec3 position = GetNode().Position();
    // Only x gets the leeway: a big fish at x = 6 is tested at -3, the mirrored side of the view.
    if (big) position.x *= kBigFishLeeway;

    const Vec3 seen = m_camera->WorldToViewportPoint(position);
    // With m_fFar at 30, the far limit is 22.5 for a big fish and 27 for the others.
    return !Rect{0, 0, 1, 1}.Contains(Vec2(seen)) || seen.z > m_fFar * (big ? 0.75f : 0.9f) ||
           seen.z < kNearLimit;
}

// ---- Heading

void SwimmingFish::SetFishRotState(FISH_ROTATE state) {
    m_eFishState = state;
    m_fRotTime = 0;
    // The slerp in UpdateHeading measures its progress from this rotation.
    m_rotFrom = GetNode().LocalRotation();
    switch (state) {
        case FISH_ROTATE::Go: m_fNextRotTime = Dice().Range(kMinStraightSeconds, kMaxStraightSeconds); break;
        case FISH_ROTATE::Big_turn:
            // A big turn changes sides and then goes on as a short one, which keeps its side.
            m_eFishDir = m_eFishDir == FISH_DIR::Left ? FISH_DIR::Right : FISH_DIR::Left;
            [[fallthrough]];
        case FISH_ROTATE::Short_turn: BeginTurn(); break;
        case FISH_ROTATE::U_turn_pre: BeginUTurn(); break;
        // Keeps the duration and the centre that BeginUTurn chose, but aims from where the first
        // half has brought the fish.
        case FISH_ROTATE::U_turn: m_rotTo = LookRotation(m_PosCenter - GetNode().LocalPosition()); break;
    }
}

void SwimmingFish::BeginTurn() {
    const float yaw = m_eFishDir == FISH_DIR::Right ? Dice().Range(m_style->m_fMinRight, m_style->m_fMaxRight)
                                                    : Dice().Range(m_style->m_fMinLeft, m_style->m_fMaxLeft);
    // The yaw is a heading in the parent's space, not an amount added to the present one.
    m_rotTo = Euler(Dice().Range(0, kPitchLimit), yaw, 0);
    m_fRotContinueTime = TurnSeconds(yaw);
}

void SwimmingFish::BeginUTurn() {
    // A fresh centre per U-turn keeps the fish from returning to the same spot.
    m_PosCenter.x = Dice().Range(-m_vWorldPosMax.x, m_vWorldPosMax.x);
    m_PosCenter.y = NextCenterHeight();

    const Vec3 forward = GetNode().Forward();
    const Vec3 homeward = Normalized(m_PosCenter - GetNode().LocalPosition());
    const float angle = AngleBetween(forward, homeward);
    m_fRotContinueTime = TurnSeconds(angle);
    // The sign picks the shorter way round. For an angle of 120 degrees the first half turns 60
    // about the vertical, and U_turn covers the rest; both last m_fRotContinueTime.
    m_fRotAngle = glm::cross(forward, homeward).y >= 0 ? angle / 2 : -angle / 2;
    SetFishSpeedState(FISH_SPEED::Up);
}

// Never zero: the turns divide by it.
float SwimmingFish::TurnSeconds(float degrees) const {
    // At scale 1 and velocity 0.5, a turn of 90 degrees takes 2 seconds. Larger or slower fish
    // take longer.
    return std::max(GetNode().Child(0)->LocalScale().x * (degrees / 90) / m_fVelocity, Time::kStep);
}

void SwimmingFish::UpdateHeading(float delta) {
    Node& node = GetNode();
    if (m_eFishState == FISH_ROTATE::Go) {
        UpdateBounds(node.LocalPosition().z);
        if (m_fRotTime < m_fNextRotTime) return;
        // Tested only when the straight spell is over, so a fish may swim on past the edge for a
        // while first.
        if (CheckOutOfCamera()) return SetFishRotState(FISH_ROTATE::U_turn_pre);
        // A big fish always changes sides; the others do so half the time.
        const bool keepsSide = SwimType != FISH_SWIM::Big && Dice().Range(0, 2) == 1;
        return SetFishRotState(keepsSide ? FISH_ROTATE::Short_turn : FISH_ROTATE::Big_turn);
    }

    if (m_fRotTime > m_fRotContinueTime) {
        // The last slerp may have stopped just short, so the U-turn ends exactly on its target.
        if (m_eFishState == FISH_ROTATE::U_turn) node.SetLocalRotation(m_rotTo);
        return SetFishRotState(m_eFishState == FISH_ROTATE::U_turn_pre ? FISH_ROTATE::U_turn
                                                                       : FISH_ROTATE::Go);
    }

    if (m_eFishState == FISH_ROTATE::U_turn_pre) {
        // Multiplying on the left turns the fish about the parent's up axis and leaves its pitch
        // alone. For 60 degrees in 2 seconds, a step of 0.1 adds 3.
        node.SetLocalRotation(AngleAxis(m_fRotAngle / m_fRotContinueTime * delta, kUp) *
                              node.LocalRotation());
        return;
    }
    // The share cannot pass 1, as longer times were dealt with above.
    const Quat onTheWay = Slerp(m_rotFrom, m_rotTo, m_fRotTime / m_fRotContinueTime);
    const bool lags = m_eFishState == FISH_ROTATE::Big_turn;
    node.SetLocalRotation(lags ? Slerp(node.LocalRotation(), onTheWay, kBlendPerFrame) : onTheWay);
}

// ---- Speed

void SwimmingFish::SetFishSpeedState(FISH_SPEED state) {
    m_eFishSpeedState = state;
    m_fSpeedTime = 0;
    if (state == FISH_SPEED::Escape) return BeginEscape();
    // Fast spells draw above the middle and slow ones below. With ratios 1 to 4 and DefaultVel
    // 0.3, Up aims at 0.75 to 1.2 and Down at 0.3 to 0.75.
    const float middle = (m_fMinVelRatio + m_fMaxVelRatio) / 2;
    m_fTargetVel = DefaultVel * (state == FISH_SPEED::Up ? Dice().Range(middle, m_fMaxVelRatio)
                                                         : Dice().Range(m_fMinVelRatio, middle));
    m_fNextSpeedTime = Dice().Range(m_fMinSpeedDurationTime, m_fMaxSpeedDurationTime);
    // A constant change that arrives at the target as the spell ends, so the drawn duration must
    // not be zero.
    m_fDeltaVelocity = (m_fTargetVel - m_fVelocity) / m_fNextSpeedTime;
}

// A big fish only hurries; a smaller one darts off at several times its top speed.
void SwimmingFish::BeginEscape() {
    if (SwimType == FISH_SWIM::Big) {
        m_fTargetVel = m_fVelocity * EscVelRat;
        m_fNextSpeedTime = Dice().Range(kShortestDash, kLongestDash);
        m_fDeltaVelocity = (m_fTargetVel - m_fVelocity) / m_fNextSpeedTime;
    } else {
        // With a top ratio of 4 this is 6 to 12 times DefaultVel.
        m_fTargetVel = DefaultVel * Dice().Range(1.5f * m_fMaxVelRatio, 3 * m_fMaxVelRatio);
        // The acceleration has its own time, apart from the dash's length, so the dash may end
        // before the target is reached or hold it for a while.
        m_fDeltaVelocity = (m_fTargetVel - m_fVelocity) /
                           Dice().Range(0.5f * m_fMinSpeedDurationTime, m_fMinSpeedDurationTime);
        m_fNextSpeedTime = Dice().Range(kShortestDash, kLongestDash);
    }
    m_clips->State(DashClip()).wrap = WrapMode::Loop;
    m_clips->State(DashClip()).speed = kDashClipSpeed;
    m_clips->CrossFade(DashClip());
}

bool SwimmingFish::EscAction(const Ray& ray) {
    if (!IsSwimmingFree()) return false;
    // The collider that LoadModel put on the model.
    const Ref<Collider> body = GetNode().Child(0)->GetComponent<Collider>();
    if (!body || !body->Raycast(ray, kTapReach)) return false;
    OnEscaped();
    SetFishSpeedState(FISH_SPEED::Escape);
    SetFishRotState(Dice().Range(0, 2) == 0 ? FISH_ROTATE::Short_turn : FISH_ROTATE::Big_turn);
    return true;
}

void SwimmingFish::UpdateSpeed(float delta) {
    if (m_eFishSpeedState == FISH_SPEED::Escape) {
        if (m_fSpeedTime < m_fNextSpeedTime) {
            if (m_fVelocity < m_fTargetVel) m_fVelocity += m_fDeltaVelocity * delta;
            return;
        }
        m_clips->CrossFade(SwimClip());
        // Makes up whatever the dash did not reach; the slow spell then brakes from there.
        m_fVelocity = m_fTargetVel;
        return SetFishSpeedState(FISH_SPEED::Down);
    }
    if (m_fSpeedTime < m_fNextSpeedTime) {
        m_fVelocity += m_fDeltaVelocity * delta;
        // The tail follows the acceleration: at a clip speed of 0.6, gaining 0.5 per second gives
        // 0.9, while losing 0.8 would give 0.12 and is raised to 0.2.
        SetClipSpeed(std::max(m_fAnimSpeed * (1 + m_fDeltaVelocity), kSlowestClip));
        return;
    }
    if (m_eFishSpeedState == FISH_SPEED::Down) m_clips->CrossFade(SwimClip());
    m_fVelocity = m_fTargetVel;
    SetFishSpeedState(m_eFishSpeedState == FISH_SPEED::Up ? FISH_SPEED::Down : FISH_SPEED::Up);
}

void SwimmingFish::MoveAndScale(float delta) {
    Node& node = GetNode();
    const Vec3 toCenter = PullVector(delta);
    const bool big = SwimType == FISH_SWIM::Big;

    const float scale = m_fMaxModelScale - (big ? 0.3f * toCenter.z : 0.1f * Normalized(toCenter).z);
    // Only a small fish may shrink below m_fMaxModelScale; for the others it is the floor. At 3, a
    // big fish with toCenter.z of -2 grows to 3.6, and with 2 it stays at 3.
    node.SetLocalScale(SwimType == FISH_SWIM::Small ? scale : std::max(scale, m_fMaxModelScale));

    // Grows with the distance and weakens with m_fRange: 4 units away, at DefaultVel 0.5 and range
    // 2, it adds 1 unit per second. A big fish has no pull and comes back by its U-turns.
    const Vec3 pull = big ? kZero : toCenter * DefaultVel / m_style->m_fRange;
    node.SetLocalPosition(node.LocalPosition() + (node.Forward() * ForwardSpeed() + pull) * delta);
}

}  // namespace nv
