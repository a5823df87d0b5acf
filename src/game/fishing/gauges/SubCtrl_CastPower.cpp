/*
 * Runs the meter that is stopped to cast. Begin starts it at 0, OnUpdate moves the index up and
 * down and lights that many nodes, and EndJudge turns the index into a grade and a distance, sends
 * the rod into its wind-up and hides the meter. The distance goes through EquipInfo to the lure,
 * which reads it when it is thrown. In the cast lesson the meter also halts the game's time at the
 * top.
 */
#include "game/fishing/gauges/SubCtrl_CastPower.h"

#include <algorithm>

#include "engine/ui/HitArea.h"
#include "game/fishing/CastingResultData.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/SpecialData.h"
#include "game/fishing/actors/RodCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_Additional.h"
#include "game/items/EquipInfo.h"
#include "game/shell/framework/SingleView.h"

namespace nv {
namespace {

constexpr int kNiceFrom = 6;
constexpr float kLessonHintY = 617;

// The grades, as the cast-result popup numbers them.
constexpr int kPoor = 1;
constexpr int kNice = 2;
constexpr int kPerfect = 3;

}  // namespace

NV_COMPONENT(SubCtrl_CastPower);

// The direction is kept, so a meter that was stopped on its way down first dips to -1.
void SubCtrl_CastPower::Begin(Action actEndJudge) {
    GetNode().SetActive(true);
    m_MainGo->SetActive(true);
    ActEndJudge = std::move(actEndJudge);
    _bReadyJudge = true;
    m_bRunning = true;
    _iIdx = 0;
    _fCalcuTime = 0;
    RefreshNodes();
}

void SubCtrl_CastPower::OnUpdate() {
    if (!m_bRunning) return;
    _fCalcuTime += Time::Delta();
    // At most one step a frame, so a slow frame delays the meter but skips no value. At 60 frames
    // a second a step takes 8 frames, and the way from 0 to 10 about 1.3 s.
    if (_fCalcuTime <= m_fTimeInterval) return;

    _fCalcuTime = 0;
    _iIdx += _bDirUp ? 1 : -1;
    if (_iIdx >= kTop) {
        _bDirUp = false;
        // Tops are counted in the lesson alone. The first one passes, so the player sees a full
        // run; from the second on, time stops with the index at 10, which EndJudge grades as
        // perfect. Begin doesn't clear the count.
        if (FirstCatches::Current() == FirstCatches::kCastLesson && ++MaxTime > 1) TutCtrlPause();
    } else if (_iIdx <= 0) {
        _bDirUp = true;
    }
    RefreshNodes();
}

void SubCtrl_CastPower::RefreshNodes() {
    // An index of 7 lights the first seven nodes; 0 and -1 light none.
    for (int i = 0; i < m_goArrPointNode.Count(); ++i) m_goArrPointNode[i]->SetActive(i < _iIdx);
}

void SubCtrl_CastPower::EndJudge() {
    if (!_bReadyJudge) return;
    // Called before the flags change, so the callback still finds IsRunning() true.
    if (ActEndJudge) ActEndJudge();

    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
    core.PlayEffectSound(INGAME_EFFECT_SOUND::CastB);
    core.m_ElementCtrl_Rod->SetRodState(ROD_STATE::WindUp);
    // 10 is perfect, 6 to 9 are nice, and anything lower is poor.
    const int grade = _iIdx >= kTop ? kPerfect : _iIdx >= kNiceFrom ? kNice : kPoor;
    if (grade == kPerfect) core.PlayEffectSound(INGAME_EFFECT_SOUND::Perfect);
    if (grade == kNice) core.PlayEffectSound(INGAME_EFFECT_SOUND::Nice);

    m_bRunning = false;
    _bReadyJudge = false;
    computeDrivingDist();
    _iIdx = std::max(_iIdx, 0);
    CastingResultData::SetFromMeter(_iIdx);
    SingleView<ViewInner_Additional>::New()->Go(grade, {});
    m_MainGo->SetActive(false);
    GetNode().SetActive(false);
}

void SubCtrl_CastPower::computeDrivingDist() const {
    // Each step is worth a tenth of the rod's distance: index 7 with a rod of 50 gives 35, plus
    // the fixed standard distance.
    const float share = static_cast<float>(_iIdx) * 0.1f;
    EquipInfo::m_fCurCastedDist = EquipInfo::m_fRodCastDist * share + SpecialData::fDrivingStdDist;
}

void SubCtrl_CastPower::TutCtrlPause() {
    Time::SetScale(0);
    ViewInGame_MainCtrl& reel = *InGameUICtrl::GetCtrl_Main();
    reel.ShowCastHint("_IsNowCast", kLessonHintY);
    reel.m_goGuideHand->SetActive(true);
    reel.m_reelCollider->SetEnabled(true);
}

void SubCtrl_CastPower::TutCtrlResume() {
    // Restores time and nothing else; the hint, the hand and the collider stay as TutCtrlPause set
    // them.
    Time::SetScale(1);
}

}  // namespace nv
