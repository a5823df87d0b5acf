/*
 * Puts marks on the bag, chest and aquarium buttons of the home menu when a running quest asks for
 * something behind them. TryMark rebuilds all three from the current quest state, so it can be
 * called again at any change.
 */
#include "game/shell/home/UI_MainMenu.h"

#include "game/foundation/WexoUtil.h"
#include "game/quests/QuestAndAchievementCommon.h"
#include "game/quests/QuestMarkCtrl.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/home/MarkMgr.h"

namespace nv {
namespace {

constexpr Vec3 kCouponMarkPosition{0, 38, 0};
constexpr int kCouponMarkWidth = 86;

// Gives an empty reference when no mark is wanted, which also clears the field that held the
// destroyed one.
Ref<Node> MarkIf(bool wanted, const ClickDad& button) {
    return wanted ? WexoUtil::LoadQuestMark(button.GetNode(), kZero) : nullptr;
}

bool AsksFor(RenwuTypeState type, RenwuGoalState goal, RenwuGoalState otherGoal) {
    return QuestMarkCtrl::AskCare_TypeAndGoal(type, goal) ||
           QuestMarkCtrl::AskCare_TypeAndGoal(type, otherGoal);
}

}  // namespace

NV_COMPONENT(UI_MainMenu);

void UI_MainMenu::TryMark() {
    // At once, or the old coupon mark would keep the new one from being made.
    for (const Ref<Node>& mark : {_goMarkBag, _goMarkChest, _goMarkAqua}) {
        if (mark) mark->DestroyNow();
    }

    using enum RenwuGoalState;
    _goMarkBag = MarkIf(AsksFor(RenwuTypeState::equip, upgradeit, equipit), *m_btnBag);
    // The bag button has room for one mark: a quest mark wins, and a coupon mark is asked for only
    // without one.
    if (!_goMarkBag)
        _goMarkBag = MarkMgr::Ask_CouponMark(m_btnBag->GetNode(), kCouponMarkPosition, kCouponMarkWidth);
    _goMarkChest = MarkIf(QuestMarkCtrl::AskCare_TypeState(RenwuTypeState::box), *m_btnChest);
    _goMarkAqua = MarkIf(AsksFor(RenwuTypeState::aquarium, buyit, extensionit), *m_btnAqua);
}

}  // namespace nv
