#pragma once

#include <array>

#include "engine/render/Material.h"
#include "game/fishing/actors/RodCtrl.h"

namespace nv {

class Overlay;
class SpringJoint;

enum class LINE_STATE {
    InvalidState = -1,
    Ready,
    Straight,
    Curve,
    CurveCalc,
    CurveToStraight,
    LerpCurveToStraight,
    LineBreaking,
    PostLineBreaking,
    Landing,
    Retry,
};

// Shapes and draws the line: along the rod's guides, and on from the tip to the lure or the fish. Taut,
// that part is one segment; slack, it hangs on a chain of springs. It also keeps the wakes under the
// lure. Its node must carry the camera that draws it.
class LineCtrl : public ElementCtrl {
public:
    static inline Ref<LineCtrl> Instance;

    void Init(Ref<Node> tmLure, const RodGuides& tmRodGuide);
    // After the rod or the lure was replaced.
    void ChangeFishLine(const RodGuides& tmRodGuide, Ref<Node> tmLure);
    void Reset(Ref<Node> start, Ref<Node> end);
    void SetLineColor();
    Color LineColor() const { return m_matFishLine->GetColor(); }

    void SetLineState(LINE_STATE eState) { m_eLineState = eState; }
    void UpdateGuideLine();
    void EnableEffect(bool bEnable);
    void RenderLine(bool bRender) { m_bRenderLine = bRender; }
    void RenderGuideLine(bool bRender) { m_bRenderGuideLine = bRender; }

    void SetEndPoint(Ref<Node> tmEndPt) { m_tmEndPoint = tmEndPt; }
    void SetEndPointPosition(Vec3 vPos);  // moves the node that the line ends at
    void SetFishLandingPoint(Vec3 vPos);  // the line then starts there

    Vec3 GetIntersectPt() const { return m_vIntersectPt; }  // where it meets the water, or zero
    Vec3 GetEndLinePos() const { return _posLine[m_iDrawLineNum - 1]; }
    Vec3 GetIntersection(Vec3 vPos) const;  // its point at the same z, or zero

    LINE_STATE m_eLineState = LINE_STATE::InvalidState;

private:
    static constexpr int kPoints = SpecialData::nLineNum;
    static constexpr int kSegments = kPoints + 1;

    void OnLateUpdate() override;
    void RunState();
    void Draw(Overlay& overlay);

    void UpdateStraight();
    void UpdateCurve();
    void UpdateCurveToStraight();
    void UpdateLerpCurveToStraight();
    void UpdateLineBreaking();
    void UpdateIntersectPt();
    Vec3 WaterCrossing() const;

    Vec3 StraightPlaceOf(int point) const;
    void LoosenChain();
    void TraceChain(int segments);
    Vec3 WakePosition() const;

    MaterialPtr m_matFishLine;
    std::array<Ref<SpringJoint>, kPoints> m_tmLinePoint;  // from the rod to the lure
    RodGuides m_tmRodDependPoint;
    Ref<Node> m_tmStartPoint;
    Ref<Node> m_tmEndPoint;
    Ref<Node> m_tmLure;
    Ref<Node> m_goLandingPoint;

    // What is drawn: each pair is a segment.
    std::array<Vec3, 2 * kSegments> _posLine{};
    std::array<Vec3, 2 * (SpecialData::nRodGuideNum - 1)> _posRodDepend{};
    int m_iDrawLineNum = 2;

    std::array<Vec3, kPoints> _posTarget{};  // of the chain, while it straightens
    Vec3 m_vPrevStart = kZero;
    Vec3 m_vIntersectPt = kZero;
    bool m_bEnableEffect = false;  // the wakes follow the lure
    bool m_bRenderLine = true;
    bool m_bRenderGuideLine = true;
};

}  // namespace nv
