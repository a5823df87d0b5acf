/*
 * Decides which quest buttons are visible, keeps the main button's tag and the daily count
 * current, and opens the windows behind the buttons. The static functions reach the panel through
 * Instance, which OnCreate sets. Both OnEnable and _QuestCtrl end in ArrangeButtons, which picks a
 * layout from the running mode and the player's level. Opening the daily page sets m_zqwsave in
 * the player's data, and ArrangeButtons reads it to tell whether the daily button still needs its
 * introduction.
 */
#include "game/quests/windows/ViewX_QQQuest.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/player/UserInfo.h"
#include "game/quests/QuestUICtrl.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/quests/windows/ViewTiny_Quest.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/windows/ViewTiny_ChargeShow.h"
#include "game/shop/windows/ViewTiny_CouponOptionDesc.h"
#include "game/tutorial/TutorialHooks.h"

namespace nv {
namespace {

// One above kLockedUpToLevel in ViewTiny_Quest_Daily.cpp, which locks the page's contents up to
// level 5.
constexpr int kDailyLevel = 6;
constexpr int kStageOfDailyGuide = 2;
constexpr Vec3 kBelowMain{0, -130.4f, 0};
constexpr Vec3 kChristmasPosition{-5, -219, 0};
constexpr Vec3 kRuleWithoutTitle{0, 75, 0};

}  // namespace

NV_COMPONENT(ViewX_QQQuest);

void ViewX_QQQuest::OnCreate() {
    Instance = this;
    m_btnMain->onClick.Set(_OpenMain);
    m_btnDaily->onClick.Set(_OpenDaily);
    m_btnChristmas->onClick.Set(ChristmasWarn);
    subRefresh = EventManager::Subscribe("QuestRefresh", [](const EventArgs& args) {
        // The 0 asks for a fresh count.
        if (args.Get<std::string>(0) == "DailyRefresh") DailyQuestCompleteNum(0);
    });
}

void ViewX_QQQuest::_QuestCtrl() {
    if (Instance) Instance->ArrangeButtons();
}

void ViewX_QQQuest::HidePanel() {
    if (Instance) Instance->GetNode().SetActive(false);
}

// False if no quest runs here or GetFirstEnter holds for its id. The second half of the last test
// keeps the answer true while the window is still open for a quest already marked as presented.
bool ViewX_QQQuest::IsQuestWindowToCome() {
    const auto quest =
        RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::CurPlace()->m_strID);
    if (!quest || UserInfo::GetFirstEnter(quest->Id())) return false;
    return !QuestUICtrl::Instance->HasPresented(quest) || SingleView<ViewTiny_Quest>::IsLifeOn();
}

void ViewX_QQQuest::ArrangeButtons() {
    Node& main = m_btnMain->GetNode();
    Node& daily = m_btnDaily->GetNode();
    Node& christmas = m_btnChristmas->GetNode();
    const bool oldEnough = UserInfo::UserData().Level() >= kDailyLevel;
    // The challenge is tested first and so wins over the events. Daily takes the origin there
    // because the main button is hidden, and the ordinary layout below moves it back.
    if (TUI_WorldSphere::sm_bChallenge) {
        daily.SetActive(oldEnough);
        daily.SetLocalPosition(kZero);
        main.SetActive(false);
        christmas.SetActive(false);
    } else if (TUI_WorldSphere::sm_bChristmasActivities || TUI_WorldSphere::sm_bNewYearActivities) {
        main.SetActive(false);
        daily.SetActive(false);
        // With only the New Year event on, all three buttons are hidden.
        christmas.SetActive(TUI_WorldSphere::sm_bChristmasActivities);
        christmas.SetLocalPosition(kChristmasPosition);
    } else {
        main.SetActive(true);
        christmas.SetActive(false);
        daily.SetLocalPosition(kBelowMain);
        // Covers two cases with one value: below level 6 the button is hidden, and once the page
        // has been opened it is shown. What remains is a player of level 6 or more who has never
        // opened it, and who is introduced to the button at stage index 2.
        if (!oldEnough || UserInfo::UserData().m_zqwsave) {
            daily.SetActive(oldEnough);
        } else if (ScenePlaceData::LastEnterStageIdx == kStageOfDailyGuide) {
            daily.SetActive(true);
            TutorialHooks::OnDailyButtonIntroduced(daily);
        }
    }
}

void ViewX_QQQuest::MainQuestTag(XQuestState state) {
    // Indexed by the value of XQuestState, so the order must follow the enum: WaitAccept is 2 and
    // gives "questBegin".
    constexpr const char* kTags[] = {"", "", "questBegin", "questOn", "questEnd"};
    if (Instance) Instance->m_sprMainTag->SetSprite(kTags[static_cast<int>(state)]);
}

void ViewX_QQQuest::DailyQuestCompleteNum(int n) {
    if (!Instance) return;
    if (n == 0) {
        const QuestList quests =
            RenwuSystemManager::Instance().GetQuestList_CurrDaily().value_or(QuestList());
        // Three complete quests of which one is already claimed give 2. Without a quest list the
        // count stays 0, and the label's parent is hidden with it.
        n = std::ranges::count_if(
            quests, [](const auto& quest) { return quest->IsComplete() && !quest->IsComplete_AtFlag(); });
    }
    Instance->m_lblDailyCompleteNum->SetText(std::to_string(n));
    Instance->m_lblDailyCompleteNum->GetNode().Parent()->SetActive(n > 0);
}

void ViewX_QQQuest::goto_OpenDaily() {
    if (Instance) _OpenDaily();
}

void ViewX_QQQuest::_OpenMain() {
    if (!RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::CurPlace()->m_strID)) {
        QuestUICtrl::ShowAllDone();
    } else if (!SingleView<ViewTiny_Quest>::IsLifeOn()) {
        QuestUICtrl::Instance->ViewTo_Main();
    }
}

void ViewX_QQQuest::_OpenDaily() {
    // Set before the page opens, because m_RefreshDailyItems reads it and would leave the list
    // unfilled for a player up to level 5. It is set even if no window opens below.
    UserInfo::UserData().m_zqwsave = true;
    TutorialHooks::OnDailyButtonTapped();
    if (UserInfo::Instance().m_strDailyQuestTime.empty()) {
        SingleView<ViewTiny_ChargeShow>::Instance()->Show(
            LocalizationFish::Get("NotLinkNet_CanNotResetDaily"), true);
    } else if (!SingleView<ViewTiny_Quest>::IsLifeOn()) {
        SingleView<ViewTiny_Quest>::Instance()->ShowIt_Daily();
    }
}

// Borrows the coupon description popup: the title is hidden and the text moved to suit.
void ViewX_QQQuest::ChristmasWarn() {
    const Ref<ViewTiny_CouponOptionDesc> popup = SingleView<ViewTiny_CouponOptionDesc>::Instance();
    popup->Open();
    WexoUtil::SetText(popup->m_lblMainDesc, "_Christmas_Rule", true, true);
    popup->m_lblMainDesc->GetNode().SetLocalPosition(kRuleWithoutTitle);
    popup->m_sprTitle->GetNode().SetActive(false);
}

}  // namespace nv
