// Selling one item, using one up, and selling several at once.
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/activities/windows/ViewTiny_Energy.h"
#include "game/items/BagContents.h"
#include "game/items/BagDetailEvent.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewInner_BagItemInfo.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/items/windows/ViewTiny_CommonNull.h"
#include "game/net/GoUtil.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shop/windows/ViewTiny_ShopBuy.h"
#include "game/shop/windows/ViewTiny_ShopKeyToSell.h"

namespace nv {

namespace {

constexpr float kShadeSeconds = 0.1f;
// Resting positions of the two shades, along y for the top one and along x for the right one.
// SetThreeBtnState slides each to its In value when choosing starts and to its Out value when it
// ends.
constexpr float kTopShadeIn = 440;
constexpr float kTopShadeOut = 1000;
constexpr float kRightShadeIn = 280;
constexpr float kRightShadeOut = 500;

void ReportSale(const StoreBaseItem& item, int gold) {
    const std::string name = UmengSDK::JudgeEquipment(item.m_strPropID, EquipOpraType::sell, true);
    if (item.IsRodOrReel()) {
        UmengSDK::GetVirtualProp(name, gold, 0, VirMoneySource::SellFishEquip);
    } else {
        UmengSDK::GetVirtualProp(name, item.m_nHaveAmount, gold, VirMoneySource::SellFishEquip);
    }
}

void SayNothingToSell() {
    ViewEffectCtrl::Show_TinyA1(SingleView<ViewTiny_CommonNull>::Instance());
}

}  // namespace

// ---- One item

void ViewTiny_Bag::AskToSell(StoreItemPtr item) {
    // Price and count are worked out once, as the dialog opens, and bound into the confirmation,
    // so what is traded is what the dialog showed. A rod or reel goes as one piece; anything else
    // goes as a whole stack, so an amount of 7 gives a count of 7.
    const int gold = BagContents::SalePrice(*item);
    const int count = item->IsRodOrReel() ? 1 : item->m_nHaveAmount;
    const Ref<ViewTiny_ShopBuy> dialog = ItemWindows::NewDialog(*item, item->m_strQuanCheng);
    dialog->AskToSell(gold);
    ItemWindows::Confirm(dialog, Bind(this, &ViewTiny_Bag::Sell, item, gold, count, dialog));
}

void ViewTiny_Bag::AskToUse(StoreItemPtr item) {
    const Ref<ViewTiny_ShopBuy> dialog = ItemWindows::NewDialog(*item, item->m_strQuanCheng);
    // The effect of one piece times the amount held: an m_fDMG of 5 with 3 pieces shows 15.
    dialog->AskToUse(item->m_fDMG * static_cast<float>(item->m_nHaveAmount));
    ItemWindows::Confirm(dialog, Bind(this, [this, item, dialog] {
                             ViewTiny_Energy::AddEnergy(item->m_nHaveAmount);
                             // Takes the same road as a sale but with a price of 0, so AfterSale
                             // still closes the details and passes 0 gold to the achievement.
                             Sell(item, 0, 1, dialog);
                         }));
}

void ViewTiny_Bag::Sell(StoreItemPtr item, int gold, int count, Ref<ViewTiny_ShopBuy> dialog) {
    // Keeps its own item pointer and dialog reference, because it is handed to the trade as a
    // callback. The dialog may be empty by then, hence the test.
    const auto onSold = [this, item, gold, dialog] {
        if (dialog) dialog->CloseAct();
        ReportSale(*item, gold);
        AfterSale(gold);
    };
    StandardTrade::Instance()->Judge_SellItem(
        {.m_iSellGoldPrice = gold, .m_nItemUID = item->m_nPropUID, .m_nSellCount = count},
        Bind(this, onSold));
}

void ViewTiny_Bag::AfterSale(int gold) {
    ItemWindows::Play(UI_SOUND::ShopInSell);
    m_BagItemDetailInfo->Close();
    AchievementInfo::RefreshAchvSellEquipGetGold(gold);
}

// ---- Several at once

void ViewTiny_Bag::_KeyToSellClick() {
    // The detail panel shows a single item, so it is closed before the cells turn into a list to
    // choose from.
    m_BagItemDetailInfo->Close();
    bool anyToSell = false;
    for (const Ref<ViewItem_Store>& cell : m_tmViewBag->Shown()) {
        const StoreBaseItem& item = *cell->m_data;
        // Worn gear is skipped before its cell is touched: it keeps its equip button and is not
        // ticked.
        if (UserInfo::Instance().IsEquipOn(item.m_viewItemType, item.m_nPropUID)) continue;
        cell->ShowEquipButton(false);
        // Items with a sale price start out chosen. With one cell worn, one priced 0 and one
        // priced 50, only the last is ticked, and that is enough to enter choosing.
        cell->_SetChooseBtnState(item.m_nPriceGoldSell != 0);
        anyToSell |= item.m_nPriceGoldSell != 0;
    }
    if (anyToSell) return SetThreeBtnState(true);
    // The loop has already hidden equip buttons, so they must be put back before the message
    // appears.
    _CancelClick();
    SayNothingToSell();
}

void ViewTiny_Bag::_SureClick() {
    std::vector<StoreItemPtr> chosen;
    for (const Ref<ViewItem_Store>& cell : m_tmViewBag->Shown()) {
        if (cell->isChoose) chosen.push_back(cell->m_data);
    }
    // Must follow the loop above, since it resets the choose state of the shown cells that the
    // loop reads.
    _CancelClick();
    if (chosen.empty()) return SayNothingToSell();
    KeyToSell(std::move(chosen));
}

void ViewTiny_Bag::_CancelClick() {
    for (const Ref<ViewItem_Store>& cell : m_tmViewBag->Shown()) {
        cell->_SetChooseBtnState(false);
        cell->ShowEquipButton(true);
    }
    SetThreeBtnState(false);
}

void ViewTiny_Bag::SetThreeBtnState(bool choosing) {
    isKeyToSell = choosing;
    TweenY(m_spTopB, choosing ? kTopShadeIn : kTopShadeOut, kShadeSeconds);
    TweenX(m_spRightB, choosing ? kRightShadeIn : kRightShadeOut, kShadeSeconds);
    // The button that starts choosing is offered only in the bag view, and not while choosing is
    // under way.
    m_btnKeyToSell->GetNode().SetActive(!choosing && VIEWTYPE == BagViewType::Bag);
    m_btnSure->GetNode().SetActive(choosing);
    m_btnCancel->GetNode().SetActive(choosing);
}

void ViewTiny_Bag::KeyToSell(std::vector<StoreItemPtr> items) {
    using Answer = ViewTiny_ShopKeyToSell::ButtonType;
    int total = 0;
    // Summed before the list is moved into the callback below. Prices of 30, 45 and 25 make one
    // total of 100, which is both shown and paid.
    for (const StoreItemPtr& item : items) total += BagContents::SalePrice(*item);

    const Ref<ViewTiny_ShopKeyToSell> dialog = ViewTiny_ShopKeyToSell::Instantiate();
    dialog->SetTitleName("_OneKey_Sell");
    dialog->SetContentsText("_Sell_AreYouSure");
    dialog->SetGoldPrice(total);
    dialog->ActJudge = Bind(this, [this, dialog, items = std::move(items), total](Answer answer) {
        dialog->CloseAct();
        if (answer == Answer::UseGold) SellAll(items, total);
        UserInfo::Save();
    });
    dialog->Show();
}

void ViewTiny_Bag::SellAll(const std::vector<StoreItemPtr>& items, int total) {
    // The dialog is still on the screen while it fades, and a second answer must not pay again.
    if (!UserInfo::Instance().IsExistsProp(items.front()->m_nPropUID)) return;
    MsgManager::AddGold("出售道具", total);
    for (const StoreItemPtr& item : items) {
        UserInfo::Instance().DeleteItem(item->m_nPropUID);
        ReportSale(*item, item->m_nPriceGoldSell);
    }
    GoUtil::Money(total, 0, "KeyToSellGet");
    // The items and their gold reach the disk together, as the sale of one does.
    UserInfo::SaveNow("KeyToSell");
    // Called once with the sum, so a batch plays one sound and counts towards the achievement in
    // one step.
    AfterSale(total);
}

}  // namespace nv
