/*
 * Decides when a beginner gets a blinking hint at the reel, and with it the guiding hand. Each
 * frame first hides what no longer fits, then starts a timer if none is pending; when it runs out,
 * zqwtishi shows or hides the hint and lets the next timer start. The number of catches chooses
 * between the guided mode, with hand and dark, and plain hints.
 */
#include "game/tutorial/textuiColl.h"

#include "engine/ui/HitArea.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/home/ViewTiny_LevelUp.h"
#include "game/shell/startup/View_Loading.h"
#include "game/tutorial/Tut_Switch.h"
#include "game/tutorial/UICameraTriggerBlack.h"

namespace nv {
namespace {

constexpr int kLastGuidedCatch = 4;
constexpr int kLastHintedLevel = 9;
constexpr int kPractisedCatches = 15;
constexpr int kManyHints = 6;

int Catches() {
    return UserInfo::PlayData().m_nCatchCnt;
}

// Changes its answer every half second: at 3.2 s the product is cut to 6, which is even, and at
// 3.7 s to 7, which is odd.
bool IsEvenHalfSecond() {
    return static_cast<int>(Time::Now() * 2) % 2 == 0;
}

// A tap on the reel would cast, and nothing else asks for the player's attention.
bool IsIdle() {
    const Ref<ViewInGame_MainCtrl> reel = ViewInGame_MainCtrl::Instance();
    return InGameStateCtrl::GETCurrent() == STATE_INGAME::Ready && reel->State() == REEL_STATE::ReadyToCast &&
           reel->m_tmReelButton->IsActiveInTree() && !reel->m_btnHit->GetNode().IsActive() &&
           TinyPanelMgr::QueueSize() == 0 && !ViewTiny_LevelUp::qiangzhiyindao6;
}

}  // namespace

NV_COMPONENT(textuiColl);

void textuiColl::OnCreate() {
    instan = this;
    mainCollider->onClick.Set(this, [this] {
        // The cut-out is set before the dark starts to close, so that it closes on the reel and
        // not on another guide's last target.
        MainColliderCtrl();
        UICameraTriggerBlack::Instance()->WeXo_ClickGameMaskSprite();
    });
}

void textuiColl::OnEnable() {
    text->GetNode().SetActive(false);
    m_hintsShown = 0;
    MainColliderCtrl();
}

void textuiColl::MainColliderCtrl() {
    // Catches 0 to 4 count as guided; from the fifth fish on, taps on the water pass this collider
    // by.
    const bool isGuided = Catches() <= kLastGuidedCatch;
    mainCollider->SetEnabled(isGuided);
    const Ref<UI_InGame> view = UI_InGame::Existing();
    if (isGuided && view)
        UICameraTriggerBlack::Instance()->WeXo_InitMainSprite(view->m_tmReelCtrl->GetComponent<Widget>());
}

void textuiColl::OnUpdate() {
    // This runs before the return below, so a hand that is showing is taken back even while hints
    // are held off.
    StandBackUnlessIdle();
    if (!View_Loading::QuestTryShow || Tut_Switch::sm_bFirstGruid) return;
    // m_isHintDue stays set until the timer has fired, so the frames in between don't start more
    // timers.
    if (!m_isHintDue && UserInfo::UserData().Level() <= kLastHintedLevel && IsEvenHalfSecond()) {
        m_isHintDue = true;
        After(NextHintDelay(), Bind(this, &textuiColl::zqwtishi));
    }
    text->SetAlpha(IsEvenHalfSecond() ? 0.5f : 1);
}

void textuiColl::StandBackUnlessIdle() {
    const bool isIdle = IsIdle();
    m_whileIdle->SetActive(isIdle);
    if (Catches() > kLastGuidedCatch) mainCollider->SetEnabled(false);
    // The exchange makes the cleanup happen once, and just for a hand that zqwtishi turned on. A
    // plain hint needs none, since it disappears with m_whileIdle.
    if (isIdle || !std::exchange(m_isPointing, false)) return;
    text->GetNode().SetActive(false);
    ViewInGame_MainCtrl::Instance()->m_goGuideHand->SetActive(false);
}

// The catches matter for the first hint alone. With 4 catches it comes after 0.2 s, the next five
// timers take 4.5 s each, and from the sixth count on it is 6.5 s.
float textuiColl::NextHintDelay() const {
    if (m_hintsShown >= kManyHints) return 6.5f;
    if (m_hintsShown > 0) return 4.5f;
    if (Catches() >= kPractisedCatches) return 8.5f;
    if (Catches() == 0) return 0.5f;
    return Catches() == kLastGuidedCatch ? 0.2f : 4.5f;
}

void textuiColl::zqwtishi() {
    Node& hint = text->GetNode();
    const bool isGuided = Catches() <= kLastGuidedCatch;
    // A guided hint, once shown, stays until the reel is no longer idle. An unguided one is
    // switched off by the next timer, so after 15 catches it comes on after 8.5 s and goes about
    // 4.5 s later.
    if (!hint.IsActive() && IsIdle()) {
        hint.SetActive(true);
        m_isPointing = isGuided;
        if (isGuided) ViewInGame_MainCtrl::Instance()->m_goGuideHand->SetActive(true);
    } else if (!isGuided) {
        hint.SetActive(false);
    }
    m_isHintDue = false;
    // Every timer counts, including one that hid the hint or found the reel busy.
    ++m_hintsShown;
}

}  // namespace nv
