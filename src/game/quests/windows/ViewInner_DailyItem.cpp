/*
 * Fills one cell of the daily quest page and handles its button. Init takes the quest and derives
 * the icon, rewards, texts and colours from it, so it has to run before a click can be handled.
 * The button then either leads to where the quest can be worked on or asks for the reward. The
 * reward is granted only in the answer to that request, which flags the quest as claimed, saves
 * and notifies the page to refresh.
 */
#include "game/quests/windows/ViewInner_DailyItem.h"

#include "engine/io/KeyValueStore.h"
#include "game/activities/XinChunCommon.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/QuestData.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewTiny_Upgrade.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/quests/windows/ViewTiny_Quest.h"
#include "game/rewards/windows/RewardAtReward.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shop/UIBuyManager.h"

namespace nv {
namespace {

constexpr int kClaimedByHand = 2;
// A cell's rewards wear these grades, higher than those of the quest window.
constexpr int kExpStars = 2;
constexpr int kGoldStars = 4;
constexpr int kJewelStars = 5;

// IconOf fills in one of the two names and leaves the other empty; _SetPreIcon uses that to tell
// which picture needs scaling.
struct GoalIcon {
    const char* item = "";
    const char* sprite = "";
};

GoalIcon IconOf(RenwuTypeState category) {
    using enum RenwuTypeState;
    switch (category) {
        case equip: return {.item = "Sr_0001_01"};
        case gold:
        case playgold:
        case box:
        case lv: return {.item = "Ie_gold_01"};
        case fishing:
        case fishsize:
        case challenge: return {.item = "Bait_0001_01"};
        case aquarium:
        case sellfish: return {.sprite = "Fish_01_01_01"};
        case dragging:
        case skills:
        case combo:
        case stun: return {.item = "Rod_0001_01"};
        case consume: return {.sprite = "iconEnergy"};
        default: return {.sprite = "Fish_01_03_09"};
    }
}

void OpenRodUpgrade() {
    const std::optional<StoreBaseItem> rod = UI_InGame::GetIItem(PropType::PT_Rod);
    if (!rod) return;
    const Ref<ViewTiny_Upgrade> window = SingleView<ViewTiny_Upgrade>::Instance();
    // The window gets its own copy of the rod. Its refresh action is this function again, so each
    // refresh fetches the rod anew instead of showing the old copy.
    window->RefreshData(true, std::make_shared<StoreBaseItem>(*rod));
    window->buyiyangdeshow();
    window->ActRefresh = OpenRodUpgrade;
}

}  // namespace

NV_COMPONENT(ViewInner_DailyItem);

int ViewInner_DailyItem::GetDailyRewardCount() {
    // Counts claimed quests only; one that has reached its goal but still waits for its reward is
    // left out.
    return static_cast<int>(std::ranges::count_if(
        UserInfo::UserData().m_listQuestDailyParam,
        [](const auto& record) { return record->m_strParam == RenwuSystemManager::QuestComplete_Flag; }));
}

void ViewInner_DailyItem::Init(std::shared_ptr<RenwuItem> daily) {
    CurrData = std::move(daily);
    _SetPreIcon();
    _RewardInfo();
    std::string description;
    std::string goal;
    CurrData->GetDescAndGoal(CurrData->IsComplete(), description, goal);
    _dailyName->SetText(description);
    _progress->SetText("(" + goal + ")");

    // Three states follow from these two flags: claimed hides the progress and the button,
    // claimable offers the reward in green and gold, and anything else shows the blue button that
    // leads to the task.
    const bool claimed = CurrData->IsComplete_AtFlag();
    const bool claimable = CurrData->IsComplete() && !claimed;
    _completeBg->SetActive(claimed);
    _progress->GetNode().SetActive(!claimed);
    _reward->GetNode().SetActive(!claimed);
    _reward->SetText(claimable ? "Daily_Get" : "_Daily_Goto", true);
    _reward->Sprite()->SetSprite(claimable ? "buttonSmallGreen" : "buttonSmallBlue");
    _reward->onClick.Set(this, &ViewInner_DailyItem::_RewardClick);
    bg->SetSprite(claimable ? "cardGold" : claimed ? "cardGrey" : "card");
}

RenwuTypeState ViewInner_DailyItem::Category() const {
    // An unknown category becomes rareup, which has no case of its own in IconOf or Go, so the
    // cell shows the default icon and its button starts fishing.
    return EnumFromName<RenwuTypeState>(CurrData->Data()->m_strCategory).value_or(RenwuTypeState::rareup);
}

void ViewInner_DailyItem::_SetPreIcon() {
    const GoalIcon icon = IconOf(Category());
    m_iconPre->SetSpriteName(icon.item);
    m_iconPreSpr->SetSprite(icon.sprite);
    // The natural size must be restored before the scale is worked out from the width. The sprite
    // is then fitted to the item picture: 160 wide against 80 gives a scale of 0.5.
    m_iconPreSpr->UseNaturalSize();
    if (*icon.sprite)
        m_iconPreSpr->GetNode().SetLocalScale(m_iconPre->GetPicture()->Width() / m_iconPreSpr->Width());
}

void ViewInner_DailyItem::_RewardInfo() {
    const QuestData& row = *CurrData->Data();
    m_rewards[0]->Reward(std::to_string(row.m_iRewardExp), "Ie_exp_01", kExpStars);
    // The second slot has room for one reward, tried in the order gold, jewels, item. A row with
    // 200 gold and 5 jewels shows only the gold.
    if (row.m_iRewardGold >= 1) {
        m_rewards[1]->Reward(std::to_string(row.m_iRewardGold), "Ie_gold_01", kGoldStars);
    } else if (row.m_iRewardJewel >= 1) {
        m_rewards[1]->Reward(std::to_string(row.m_iRewardJewel), "Ie_jewel_01", kJewelStars);
    } else if (!row.m_strRewardItem.empty()) {
        m_rewards[1]->Reward(row.m_strRewardItemCount, row.m_strRewardItem,
                             PropCommon::GetPropStar_ByPrefix(row.m_strRewardItem));
    }
}

void ViewInner_DailyItem::_RewardClick() {
    if (!CurrData->IsComplete()) {
        Go();
    } else if (!CurrData->IsComplete_AtFlag()) {
        RequestQuestComplete();
    }
}

void ViewInner_DailyItem::Go() {
    using enum RenwuTypeState;
    const RenwuTypeState category = Category();
    // The upgrade and shop branches return before CloseIt, so the quest window stays open beneath
    // them. The remaining ones act on the fishing scene and close it first.
    if (category == equip) return OpenRodUpgrade();
    if (category == gold || category == playgold) return UIBuyManager::ShowChargeUI(BuyType::Gold);
    if (category == consume) return UIBuyManager::ShowChargeUI(BuyType::Energy);

    GetNode().GetComponentInParents<ViewTiny_Quest>()->CloseIt();
    if (category == fishing) {
        // Only a visit that this cell began leads back to the daily page; a claim does not.
        daily_goto = true;
        ViewInner_InGameAction::Instance()->_OnInGameAction(InGameActionEntry::EntryBox);
    } else if (category == aquarium) {
        ViewInner_InGameAction::Instance()->_OnInGameAction(InGameActionEntry::EntryAqua);
    } else {
        InGameUICtrl::GetCtrl_Main()->OnReelPress(true);
    }
}

void ViewInner_DailyItem::RequestQuestComplete() {
    KeyValueStore::SetInt(CurrData->Id(), 1);
    // The answer may arrive after this cell has been given another quest, so the lambda holds the
    // quest itself and does not use the cell.
    const auto onAnswer = [quest = CurrData](const ResData_SomeEvtRward& answer) {
        // Checked again on arrival: if two clicks sent two requests, the first answer sets the
        // flag and the second one stops here without granting the reward twice.
        if (!ViewTiny_Quest::CheckError(answer, "QuestDailyRewardErr") || quest->IsComplete_AtFlag()) return;
        quest->m_actQuestComplete = [] {
            UserInfo::UserData().DicDaily.Set("dailyQuestCount", GetDailyRewardCount());
        };
        quest->ParamToCompleteFlag();
        answer.ActEvtComplete();
        // Comes after the flag and the reward, so that both are in the save, and before the notice
        // that makes listeners redraw.
        UserInfo::SaveNow("QuestDailyFinish");
        EventManager::Notify("QuestRefresh", {std::string("DailyRefresh")});
    };
    StandardTrade::Instance()->Judge_RenwuComplete({.m_strEventID = CurrData->Id()}, onAnswer);
    XinChunCommon::UpdateDailyQuest();
    ++UserInfo::UserData().DicDaily[WexoUtil::SafeDate8(DateTime::Now()) + "daily"];
    GoUtil::DailyQuestStatistic(CurrData->Id(), kClaimedByHand);
}

}  // namespace nv
