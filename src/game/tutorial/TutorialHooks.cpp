/*
 * Turns moments in other windows into guide steps. Flags kept by PreStart, ViewTiny_LevelUp and
 * Tut_Switch say which guide is running; the hooks test them, then drive the lead overlay, the
 * welcome window or the reel's hint. The daily quests' button works without such a flag: the hand
 * itself, while it exists, marks that guide as running.
 */
#include "game/tutorial/TutorialHooks.h"

#include <utility>

#include "engine/scene/Template.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/ViewTiny_LevelUp.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/Tut_Switch.h"
#include "game/tutorial/WeXo_LeadTutorial.h"
#include "game/tutorial/textuiColl.h"
#include "game/tutorial/windows/ViewTiny_GuideInGame.h"
#include "game/tutorial/windows/ViewTiny_TutComplete.h"

namespace nv::TutorialHooks {
namespace {

const NeededTemplates kTemplates({"UI/Common/BlueHand"}, "the guiding hand on a button");

constexpr float kStunHintY = 430;
constexpr float kDailyCutOutDelay = 1;
constexpr Vec3 kDailyHandAt{36, 12, 0};

Ref<Node> BHbg;  // the hand on the daily quests' button

void ShowWhereTheReelIs() {
    if (!textuiColl::instan) return;
    textuiColl::instan->GetNode().SetActive(true);
    textuiColl::instan->MainColliderCtrl();
}

// The button may be destroyed during the wait, so it is tested again before its widget is taken.
Routine CutOutDailyButton(Ref<Node> button) {
    co_await Seconds(kDailyCutOutDelay);
    if (button) WeXo_LeadTutorial::Instance()->PreInitq(button->GetComponent<Widget>());
}

}  // namespace

void OnPlaceChosen() {
    if (PreStart::iszqw_one) WeXo_LeadTutorial::Instance()->PreInitl();
    // Both roads end in the same step, since PreInitl forwards to PreInit6jidiaochang. With both
    // flags set, the second shade simply replaces the first.
    if (ViewTiny_LevelUp::qiangzhiyindao6) WeXo_LeadTutorial::Instance()->PreInit6jidiaochang();
}

void OnPlaceStartLeft() {
    if (PreStart::iszqw_one) WeXo_LeadTutorial::Instance()->WeXo_Original();
}

namespace {

// Ends the roads that lead into a place; the overlay goes if one of them was running.
void EndRoads(bool alsoFirstTrip) {
    // Each flag is read and cleared in one go. The |= matters: || would skip the later exchanges
    // once one flag was found set, and those flags would survive into the next trip.
    bool wasGuided = std::exchange(PreStart::iszqw_one, false);
    wasGuided |= std::exchange(ViewTiny_LevelUp::qiangzhiyindao6, false);
    if (alsoFirstTrip) wasGuided |= std::exchange(PreStart::FirstGuide, false);
    // Instance() adds the overlay if the camera has none, so without this test one would be made
    // just to be destroyed.
    if (wasGuided) WeXo_LeadTutorial::Instance()->Destroy();
}

}  // namespace

void OnPlaceStarted() {
    EndRoads(false);
}

void OnTripStarted() {
    EndRoads(true);
}

void OnUnfinishedQuestClosing() {
    if (!Tut_Switch::sm_bTutorialAnger || !UISceneManager::IsInGame() || UISceneManager::IsBagOrStore())
        return;
    if (SingleView<ViewTiny_GuideInGame>::IsLifeOn()) return;  // one hint at a time
    const Ref<ViewInGame_MainCtrl> reel = InGameUICtrl::GetCtrl_Main();
    reel->ShowCastHint("Anger_teaching_00", kStunHintY);
    reel->AskToContinue(ShowWhereTheReelIs);
}

void OnQuestWindowClosed() {
    if (!Tut_Switch::sm_bFirstGruid || SingleView<ViewTiny_TutComplete>::IsLifeOn()) return;
    const Ref<ViewTiny_TutComplete> welcome = SingleView<ViewTiny_TutComplete>::Instance();
    // The flag stays set until the welcome is completed, because textuiColl holds its hints back
    // while it is on. The IsLifeOn test above keeps a second quest window from opening another
    // welcome meanwhile.
    welcome->m_TutComplete = [] {
        ShowWhereTheReelIs();
        Tut_Switch::sm_bFirstGruid = false;
    };
    welcome->ShowWelcome();
}

void OnDailyButtonIntroduced(Ref<Node> button) {
    // A second introduction while the hand is up changes nothing, so there is one hand and one
    // pending cut-out.
    if (BHbg) return;
    BHbg = Instantiate("UI/Common/BlueHand", button);
    // From the right, turned to point left: the button's caption under it stays readable.
    BHbg->SetLocalPosition(kDailyHandAt);
    BHbg->SetLocalEuler({0, 0, 90});
    // The action bar's own hand gives way to this one; OnDailyButtonTapped brings it back.
    if (SingleView<ViewInner_InGameAction>::IsLifeOn(true))
        ViewInner_InGameAction::Instance()->ShowGuideHand(false);
    PreStart::GoCoroutine(CutOutDailyButton(button));
}

void OnDailyButtonTapped() {
    // The reference is emptied before the node is destroyed, so IsAnotherHandShowing answers false
    // at once.
    if (BHbg) std::exchange(BHbg, {})->Destroy();
    if (SingleView<ViewInner_InGameAction>::IsLifeOn(true))
        ViewInner_InGameAction::Instance()->ShowGuideHand(true);
}

bool IsAnotherHandShowing() {
    return static_cast<bool>(BHbg);
}

void OnActionBarSlid(bool in) {
    if (BHbg) BHbg->SetActive(in);
}

}  // namespace nv::TutorialHooks
