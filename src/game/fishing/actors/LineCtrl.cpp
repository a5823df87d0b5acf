/*
 * Draws the fishing line, either as one straight stretch or as a chain of spring-joined points
 * that the physics moves. Each late update runs one step of the line's state, which fills _posLine
 * with pairs of segment ends; the place where the line meets the water is then found from those
 * pairs, and the camera callbacks draw them. m_iDrawLineNum says how many entries count, for
 * drawing and searching alike. Init must come first, since it makes the material and the points
 * that the other steps use.
 */
#include "game/fishing/actors/LineCtrl.h"

#include <string>

#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameData.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/MathUtil.h"
#include "game/items/EquipInfo.h"
#include "game/presentation/ParticleEffManager.h"
#include "game/presentation/TwinkleObject.h"

namespace nv {

NV_COMPONENT(LineCtrl);

namespace {

constexpr std::array kLineColors{SpecialData::colorLine01, SpecialData::colorLine02, SpecialData::colorLine03,
                                 SpecialData::colorLine04, SpecialData::colorLine05};
constexpr int kMiddlePoint = 6;
constexpr float kStraightenRate = 3;

// The broken end whips back to a point above the rod.
constexpr Vec3 kWhipAim{0, 3.5f, 0};
constexpr float kWhipForce = 390;

InGameCoreCtrl& Core() {
    return InGameCoreCtrl::Instance();
}

bool IsFishPullingHard() {
    using enum FIGHTING_LOOPSTATE;
    const FIGHTING_LOOPSTATE cycle = TargetFishInfo::m_eCycleState;
    return cycle == Fighting2StepCycle || cycle == Fighting3StepCycle || cycle == JerkingFail1Cycle ||
           cycle == JerkingFail2Cycle;
}

bool IsInFight() {
    return InGameStateCtrl::GETCurrent() == STATE_INGAME::Fighting;
}

bool IsBeforeBite() {
    const STATE_INGAME state = InGameStateCtrl::GETCurrent();
    return state == STATE_INGAME::Casting || state == STATE_INGAME::Waiting || state == STATE_INGAME::Retry;
}

}  // namespace

void LineCtrl::Init(Ref<Node> tmLure, const RodGuides& tmRodGuide) {
    Instance = this;
    m_matFishLine = Material::Create("Shader/FishLine");
    m_matFishLine->SetColor({1, 0, 0, 1});
    m_goLandingPoint = Node::Create("LandingPoint", Core().m_tmParentForInGame);
    for (int k = 0; k < kPoints; ++k)
        m_tmLinePoint[k] =
            Node::Create(std::to_string(k), Core().m_tmParentForInGame)->AddComponent<SpringJoint>();
    ChangeFishLine(tmRodGuide, tmLure);
    m_eLineState = LINE_STATE::Ready;

    // During a fight this camera draws over the interface, for the sparks. The line stays beneath it.
    GetComponent<Camera>()->afterRender.Add(this, [this](Overlay& overlay) {
        // The two callbacks test opposite conditions, so the line is not drawn by both cameras in
        // the same state.
        if (!IsInFight()) Draw(overlay);
    });
    Camera::Main()->afterRender.Add(this, [this](Overlay& overlay) {
        if (IsInFight()) Draw(overlay);
    });
}

void LineCtrl::ChangeFishLine(const RodGuides& tmRodGuide, Ref<Node> tmLure) {
    m_tmRodDependPoint = tmRodGuide;
    m_tmLure = tmLure;
    Reset(tmRodGuide.back(), tmLure);
    SetLineColor();
}

void LineCtrl::Reset(Ref<Node> start, Ref<Node> end) {
    m_iDrawLineNum = 2;
    m_tmStartPoint = start;
    m_tmEndPoint = end;

    // The start node must carry a PointBody. The first point is joined to it, and each later point
    // to the one before, so `previous` may move on only after the joint has been connected.
    Ref<PointBody> previous = start->GetComponent<PointBody>();
    for (const Ref<SpringJoint>& point : m_tmLinePoint) {
        point->GetNode().SetPosition(start->Position());
        point->GetNode().SetActive(true);
        point->connectedBody = previous;
        point->spring = SpecialData::fSpringForce;
        point->damper = SpecialData::fSpringDamper;
        // Also undoes a break, which leaves this distance at 0.1 and the last point's mass at 1.
        point->maxDistance = SpecialData::fSpringMaxDist;
        previous = &point->Body();
        // Holds the points still until LoosenChain hands them to the physics.
        previous->kinematic = true;
        previous->mass = SpecialData::fSpringMass;
        previous->drag = SpecialData::fSpringDrag;
    }
    if (end) m_tmLinePoint.back()->GetNode().SetPosition(end->Position());
}

void LineCtrl::SetLineColor() {
    const PropData* equipped = EquipInfo::GetCurProp(PropType::PT_Line);
    if (!equipped) return m_matFishLine->SetColor(kLineColors.front());
    const auto* line = dynamic_cast<const PropData_Line*>(equipped);
    // Colours count from 1, so 3 picks kLineColors[2]. A number out of range leaves the material's
    // colour as it was.
    if (line && line->m_nLineColor >= 1 && line->m_nLineColor <= std::ssize(kLineColors))
        m_matFishLine->SetColor(kLineColors[line->m_nLineColor - 1]);
}

void LineCtrl::UpdateGuideLine() {
    // A new rod runs before the line has been told of it.
    if (!m_tmRodDependPoint.front()) return;
    // Neighbouring guides form pairs: four guides would give 0-1, 1-2 and 2-3, six entries in all.
    for (int k = 0; k + 1 < SpecialData::nRodGuideNum; ++k) {
        _posRodDepend[2 * k] = m_tmRodDependPoint[k]->Position();
        _posRodDepend[2 * k + 1] = m_tmRodDependPoint[k + 1]->Position();
    }
}

void LineCtrl::SetEndPointPosition(Vec3 vPos) {
    if (m_tmEndPoint) m_tmEndPoint->SetPosition(vPos);
}

// Hangs the line from a fixed point instead of the rod tip. This lasts until Reset sets another
// start.
void LineCtrl::SetFishLandingPoint(Vec3 vPos) {
    m_tmStartPoint = m_goLandingPoint;
    m_goLandingPoint->SetPosition(vPos);
}

void LineCtrl::OnLateUpdate() {
    if (m_eLineState == LINE_STATE::InvalidState) return;
    // Must run before UpdateIntersectPt, which searches the positions written here.
    RunState();
    UpdateIntersectPt();
    if (m_bEnableEffect && m_tmLure) {
        Core().m_ParticleCtrl->MoveEffect(ParticleEffType::MoveHor, WakePosition());
        Core().m_ParticleCtrl->MoveEffect(ParticleEffType::SmallMoveHor, WakePosition());
    }
    if (Core().m_TwinkleObject) Core().m_TwinkleObject->UpdateAfterLine();
}

// Curve, CurveToStraight and LineBreaking each do their set-up once and move on to CurveCalc,
// LerpCurveToStraight and PostLineBreaking, which repeat every frame. The set-up steps write no
// positions, so the earlier shape is still drawn in that frame.
void LineCtrl::RunState() {
    using enum LINE_STATE;
    switch (m_eLineState) {
        case Ready:
            Reset(m_tmRodDependPoint.back(), m_tmLure);
            // At once, or the last cast's line would show for one more frame.
            UpdateStraight();
            return SetLineState(Straight);
        case Straight: return UpdateStraight();
        case Curve: return UpdateCurve();
        case CurveCalc: return TraceChain(kSegments);
        case CurveToStraight: return UpdateCurveToStraight();
        case LerpCurveToStraight: return UpdateLerpCurveToStraight();
        case LineBreaking: return UpdateLineBreaking();
        case PostLineBreaking: return TraceChain(kSegments - 1);
        case Landing:
            for (const Ref<SpringJoint>& point : m_tmLinePoint) point->GetNode().SetActive(false);
            return SetLineState(Straight);
        case Retry: return SetLineState(Ready);
        case InvalidState: return;
    }
}

void LineCtrl::Draw(Overlay& overlay) {
    if (m_bRenderGuideLine) overlay.Lines(_posRodDepend, *m_matFishLine);
    if (!m_bRenderLine) return;

    // The chain sags far below the surface, where a slack line would float.
    auto shown = _posLine;
    if (m_iDrawLineNum > 2) {
        // Only the copy is raised, because WaterCrossing needs the true heights in _posLine to see
        // a change of side. The range stops short of the final end point, so the line still
        // reaches a lure that is deeper.
        for (Vec3& point : std::span(shown).first(2 * kPoints + 1))
            point.y = std::max(point.y, InGameData::fUnderWaterDepth);
    }
    overlay.Lines(std::span(shown).first(m_iDrawLineNum), *m_matFishLine);
}

// ---- Shapes

void LineCtrl::UpdateStraight() {
    if (!m_tmStartPoint || !m_tmEndPoint) return;
    m_iDrawLineNum = 2;
    _posLine[0] = m_tmStartPoint->Position();
    _posLine[1] = m_tmEndPoint->Position();
    EnableEffect(true);
}

void LineCtrl::UpdateCurve() {
    LoosenChain();
    // Ties the lure to the last point, so that the two pull on each other.
    if (const Ref<SpringJoint> lure = m_tmEndPoint->GetComponent<SpringJoint>())
        lure->connectedBody = &m_tmLinePoint.back()->Body();
    EnableEffect(false);
    SetLineState(LINE_STATE::CurveCalc);
}

void LineCtrl::UpdateCurveToStraight() {
    for (const Ref<SpringJoint>& point : m_tmLinePoint) point->Body().kinematic = true;
    EnableEffect(true);
    // Must be noted before the first lerp step, which measures the tip's motion from it.
    m_vPrevStart = m_tmStartPoint->Position();
    SetLineState(LINE_STATE::LerpCurveToStraight);
}

void LineCtrl::UpdateLerpCurveToStraight() {
    const Vec3 middle = m_tmLinePoint[kMiddlePoint]->GetNode().Position();
    // One middle point stands for the whole chain, compared with the target stored by an earlier
    // step.
    if (MathUtil::IsVector3ValueEqual(middle, _posTarget[kMiddlePoint], 0.01f))
        return SetLineState(LINE_STATE::Straight);

    // Each point first takes a share of the tip's motion, then closes in on its straight place.
    // With ten segments, point 0 would take all of it and point 5 half, so the chain keeps up with
    // a moving rod.
    const Vec3 tipMotion = m_tmStartPoint->Position() - m_vPrevStart;
    for (int k = 0; k < kPoints; ++k) {
        Node& point = m_tmLinePoint[k]->GetNode();
        const Vec3 carried =
            point.Position() + tipMotion * static_cast<float>(kSegments - k) / float{kSegments};
        _posTarget[k] = StraightPlaceOf(k);
        point.SetPosition(MathUtil::VectorNearTo(carried, _posTarget[k], Time::Delta(), kStraightenRate));
    }
    m_vPrevStart = m_tmStartPoint->Position();
    TraceChain(kSegments);
}

void LineCtrl::UpdateLineBreaking() {
    LoosenChain();
    for (const Ref<SpringJoint>& point : m_tmLinePoint) point->maxDistance = 0.1f;
    if (const Ref<SpringJoint> lure = m_tmEndPoint->GetComponent<SpringJoint>())
        lure->connectedBody = nullptr;

    PointBody& brokenEnd = m_tmLinePoint.back()->Body();
    brokenEnd.mass = 1;
    // The pull grows with the distance from the lure to the aim, so a longer line whips back
    // harder. LoosenChain must have run first, since a kinematic body does not answer to forces.
    brokenEnd.AddForce((m_tmStartPoint->Position() + kWhipAim - m_tmEndPoint->Position()) * kWhipForce);
    EnableEffect(false);
    SetLineState(LINE_STATE::PostLineBreaking);
}

Vec3 LineCtrl::StraightPlaceOf(int point) const {
    const Vec3 start = m_tmStartPoint->Position();
    // Point 0 lies one segment away from the start, not on it: with ten segments, point 4 would be
    // at 5 / 10, halfway.
    return start + (m_tmEndPoint->Position() - start) * static_cast<float>(point + 1) / float{kSegments};
}

// Lays the chain out straight and leaves it to the physics.
void LineCtrl::LoosenChain() {
    for (int k = 0; k < kPoints; ++k) {
        m_tmLinePoint[k]->GetNode().SetPosition(StraightPlaceOf(k));
        m_tmLinePoint[k]->GetNode().SetActive(true);
        m_tmLinePoint[k]->Body().kinematic = false;
    }
}

// Writes each segment as its own pair, so inner points appear twice: three segments fill six
// entries. After the last chain point comes the end point, which PostLineBreaking leaves out by
// asking for one segment fewer.
void LineCtrl::TraceChain(int segments) {
    if (!m_tmStartPoint || !m_tmEndPoint) return;
    m_iDrawLineNum = 2 * segments;
    Vec3 from = m_tmStartPoint->Position();
    for (int k = 0; k < segments; ++k) {
        _posLine[2 * k] = from;
        from = k < kPoints ? m_tmLinePoint[k]->GetNode().Position() : m_tmEndPoint->Position();
        _posLine[2 * k + 1] = from;
    }
}

// ---- Points on the line

void LineCtrl::UpdateIntersectPt() {
    if (!m_tmEndPoint) return;
    const bool isLookedFor = m_eLineState == LINE_STATE::Straight ||
                             m_eLineState == LINE_STATE::LerpCurveToStraight ||
                             (m_eLineState == LINE_STATE::CurveCalc && IsBeforeBite());
    // kZero stands for no crossing.
    m_vIntersectPt = isLookedFor ? WaterCrossing() : kZero;
}

Vec3 LineCtrl::WaterCrossing() const {
    for (int i = 0; i < m_iDrawLineNum; i += 2) {
        const Vec3 from = _posLine[i];
        const Vec3 to = _posLine[i + 1];
        Vec3 crossing;
        // A negative product means that the ends lie on opposite sides of the water: heights 2 and
        // -1 give -2. An end at exactly 0 does not count. The first crossing from the start wins,
        // and is put just above the surface.
        if (from.y * to.y < 0 && MathUtil::IntersectLineWaterPlane(from, to - from, crossing))
            return {crossing.x, 0.01f, crossing.z};
    }
    return kZero;
}

Vec3 LineCtrl::GetIntersection(Vec3 vPos) const {
    Vec3 point = kZero;
    if (!m_tmEndPoint || vPos.z > m_tmEndPoint->Position().z) return point;
    for (int i = 0; i < m_iDrawLineNum; i += 2) {
        if (m_eLineState != LINE_STATE::Straight && _posLine[i + 1].z <= vPos.z) continue;
        MathUtil::IntersectLinePlane(_posLine[i], _posLine[i + 1] - _posLine[i],
                                     Plane::Through(vPos, kForward), point);
        break;
    }
    return point;
}

// ---- Wakes

void LineCtrl::EnableEffect(bool bEnable) {
    ParticleEffManager& effects = *Core().m_ParticleCtrl;
    if (bEnable && IsInFight()) {
        effects.TryShowEffect(ParticleEffType::SmallMoveHor, WakePosition());
        if (!IsFishPullingHard()) return effects.StopEffect(ParticleEffType::MoveHor);
        effects.TryShowEffect(ParticleEffType::MoveHor, WakePosition());
        m_bEnableEffect = true;
        return;
    }
    // Outside a fight, `true` stops only the MoveHor wake, while `false` stops the other two
    // effects as well.
    m_bEnableEffect = false;
    effects.StopEffect(ParticleEffType::MoveHor);
    if (bEnable) return;
    effects.StopEffect(ParticleEffType::Circlewise);
    effects.StopEffect(ParticleEffType::SmallMoveHor);
}

Vec3 LineCtrl::WakePosition() const {
    // The wake follows the lure in x and z but keeps a fixed height, however deep the lure is.
    // m_tmLure must be set.
    const Vec3 lure = m_tmLure->Position();
    return {lure.x, InGameData::fUnderWaterDepth, lure.z};
}

}  // namespace nv
