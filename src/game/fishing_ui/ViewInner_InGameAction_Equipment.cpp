// The action bar's seven equipment cells, and the marks that a beginner's quests put on them.
#include "engine/ui/Panel.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/DrugItem.h"
#include "game/items/windows/EquipItem.h"
#include "game/player/UserInfo.h"
#include "game/quests/QuestMarkCtrl.h"
#include "game/quests/RenwuItemJudge.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/tutorial/TutorialHooks.h"
#include "game/tutorial/windows/ViewTiny_GuideInGame.h"

namespace nv {
namespace {

struct EquipCell {
    PropType place;
    InGameActionEntry entry;
};

// The order must match m_equipArr, since cells and entries are paired by index. GetTm and
// SetAddPanel also count on the rod being first and the lure last.
constexpr std::array<EquipCell, 4> kEquipCells{{
    {PropType::PT_Rod, InGameActionEntry::OpenByRod},
    {PropType::PT_Reel, InGameActionEntry::OpenReel},
    {PropType::PT_Line, InGameActionEntry::OpenByLine},
    {PropType::PT_Lure, InGameActionEntry::OpenByLure},
}};
constexpr std::array kDrinkEntries{InGameActionEntry::OpenBySoda1, InGameActionEntry::OpenBySoda2,
                                   InGameActionEntry::OpenBySoda3};

constexpr std::string_view kFirstShoppingQuest = "Q01004";
constexpr int kHandDepthOverTips = 36;

}  // namespace

void ViewInner_InGameAction::InitEquipCells() {
    const auto leadTo = [this](InGameActionEntry entry) {
        return Bind(this, [this, entry] { _OnInGameAction(entry); });
    };
    for (std::size_t i = 0; i < kEquipCells.size(); ++i)
        m_equipArr[i]->m_callBack = leadTo(kEquipCells[i].entry);
    for (std::size_t i = 0; i < kDrinkEntries.size(); ++i)
        m_sodaArr[i]->m_callBack = leadTo(kDrinkEntries[i]);
}

// With `force` a bar that does not exist yet is made, since Instance creates it.
void ViewInner_InGameAction::Refresh(bool force) {
    if (force || SingleView<ViewInner_InGameAction>::IsLifeOn(true)) Instance()->UpdateEquipItem();
}

void ViewInner_InGameAction::UpdateEquipItem() {
    for (std::size_t i = 0; i < kEquipCells.size(); ++i) m_equipArr[i]->ShowEquipped(kEquipCells[i].place);

    UserInfo& user = UserInfo::Instance();
    // Drink places count from 1 in the user's data and cells from 0, so place 1 goes to cell 0.
    for (int place = 1; place <= m_sodaArr.Count(); ++place)
        m_sodaArr[place - 1]->ShowDrink(user.GetEquipSodaID(place), user.GetEquipSodaCount(place));
}

// Finds the cell whose kind of equipment contains the id. An id that belongs to none of the four
// kinds ends at the lure's cell.
Ref<Node> ViewInner_InGameAction::GetTm(std::string_view id) const {
    for (std::size_t i = 0; i < kEquipCells.size(); ++i) {
        if (PropCommon::IsExistProp(kEquipCells[i].place, id)) return m_equipArr[i]->GetNode();
    }
    return m_equipArr.back()->GetNode();
}

void ViewInner_InGameAction::RemoveQuestMarks() {
    if (_goMarkEquip) _goMarkEquip->DestroyNow();
    if (_goMarkGuide) _goMarkGuide->DestroyNow();
}

void ViewInner_InGameAction::TryMark(int nPanel) {
    // The old marks go before any of the returns below, so a call that finds nothing to mark still
    // clears the bar.
    RemoveQuestMarks();
    const std::string& place = MapInfo::CurPlace()->m_strID;
    if (TUI_WorldSphere::sm_bChristmasActivities) return;
    if (place != MapInfo::Place1_1 && place != MapInfo::Place1_2) return;

    const auto asksTo = [](RenwuGoalState goal) {
        return QuestMarkCtrl::AskCare_TypeAndGoal(RenwuTypeState::equip, goal, true);
    };
    // Marks are due only when an equipment quest asks to buy or to upgrade; either one is enough.
    if (!asksTo(RenwuGoalState::buyit) && !asksTo(RenwuGoalState::upgradeit)) return;

    const std::string target = QuestMarkCtrl::RenwuId(place);
    // A quest that names no item points at the rod's cell.
    const Ref<Node> cell = target.empty() ? Ref<Node>(m_equipArr[0]->GetNode()) : GetTm(target);
    _goMarkEquip = WexoUtil::LoadQuestMark(cell, kZero);
    _goMarkGuide = WexoUtil::LoadGuideQuestMark(cell, kZero, nPanel);
    // The hand is made even when another one is showing, but starts hidden, so that ShowGuideHand
    // can bring it back later.
    if (TutorialHooks::IsAnotherHandShowing()) ShowGuideHand(false);
}

void ViewInner_InGameAction::ShowGuideHand(bool show) {
    if (_goMarkGuide) _goMarkGuide->SetActive(show);
}

void ViewInner_InGameAction::GuideInGameShow(std::string_view m_strQuestId) {
    // A reference into the user's data: setting it below changes the stored flag, not a copy.
    bool& tipsSeen = UserInfo::UserData().m_bFirstShowGuideInGame;
    if (MapInfo::CurPlace()->m_strID != MapInfo::Place1_1 || m_strQuestId != kFirstShoppingQuest)
        tipsSeen = true;
    // Any place other than Place1_1, or any other quest, has just set the flag, so the tips are
    // skipped and the usual marks are put on.
    if (tipsSeen) return TryMark(kQuestHandDepth);

    // A hand that is already out is only raised, from depth 15 to 36. Otherwise TryMark makes one
    // at 36, or none if no quest calls for it, which is why SetAddPanel checks again.
    if (_goMarkGuide) {
        _goMarkGuide->GetComponent<Panel>()->SetDepth(kHandDepthOverTips);
    } else {
        TryMark(kHandDepthOverTips);
    }
    SetAddPanel();
    SingleView<ViewTiny_GuideInGame>::Instance()->Show();
}

// The tips show a copy of the rod's cell, which takes the hand with it.
void ViewInner_InGameAction::SetAddPanel() {
    Node& rodCell = m_equipArr[0]->GetNode();
    // Has to come before the hand is removed, as the copy is taken with the hand still on the
    // cell. A hand on another cell is left alone.
    SingleView<ViewTiny_GuideInGame>::Instance()->SetGo(rodCell);
    if (_goMarkGuide && _goMarkGuide->IsWithin(rodCell)) {
        _goMarkGuide->SetActive(false);  // not drawn beside the tips' own hand in this frame
        _goMarkGuide->Destroy();
    }
}

}  // namespace nv
