/*
 * Lists the gift packs that are inside their sale time and not used up, and sells them for money
 * or jewels. InitUI builds a cell for each pack that passes, and the cell keeps its own copy of
 * the pack for later clicks. A money purchase is handed to HttpPaymentCtrl, while a jewel purchase
 * is completed here by BuyWithJewels, which also closes the store if it is open. A cell refreshes
 * its countdown from a stored end time, and an empty end time switches the countdown off.
 */
#include "game/shop/windows/ViewTiny_GiftStore.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Atlas.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewTiny_DisplayPropBox.h"
#include "game/items/windows/ViewTiny_ItemShow.h"
#include "game/net/GoUtil.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/TPayMsg.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/S_Reward.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shop/GiftPurchase.h"
#include "game/shop/NetConfig.h"
#include "game/shop/windows/GiftPackWindow.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Shop/StoreGift", "UI/Items/ViewTiny_DisplayPropBox"},
                                 "the gift store's cells");

constexpr float kTallScreenScale = 0.9f;
constexpr float kCellTop = 250;     // the card without its rewards
constexpr float kRewardRow = 98;    // and each reward
constexpr float kBottomAbove = 46;  // the price and the button, above the card's lower edge

// The callback looks the store up again through SingleView instead of holding a pointer to it, so
// it does nothing if the store is gone when the message is answered.
void ShowNetLinkError() {
    ViewTiny_Common::InstantiateSimple("_GameEntry_NetLinkErro", [] {
        if (SingleView<ViewTiny_GiftStore>::IsLifeOn()) SingleView<ViewTiny_GiftStore>::Instance()->Close();
    });
}

}  // namespace

NV_COMPONENT(ViewTiny_GiftStore);
NV_COMPONENT(ViewTiny_StoreGift);

// A limit flag of 0 means the counts are not looked at. With a limit of 3, a pack bought twice is
// still shown (3 - 2 = 1) and one bought three times is not.
bool ViewTiny_GiftStore::IsShowGift(const StoreGiftInfo& info) {
    return info.IsBuyCountLimit == 0 || info.BuyTotalCount - info.BuyCount() > 0;
}

void ViewTiny_GiftStore::OnCreate() {
    IView_Tiny::OnCreate();
    if (FitMode::eFitOption == FitOption::Aspect_High || FitMode::eFitOption == FitOption::Aspect_Higher) {
        if (const Ref<Panel> panel = GetPanel()) panel->GetNode().SetLocalScale(kTallScreenScale);
    }
}

void ViewTiny_GiftStore::Show() {
    ViewEffectCtrl::Show_TinyA1(this);
    InitUI();
}

void ViewTiny_GiftStore::Close() {
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_GiftStore::In() {
    IView_Tiny::In();
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void ViewTiny_GiftStore::Out() {
    ItemWindows::Play(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

void ViewTiny_GiftStore::InitUI() {
    // The old cells have to go before the new ones are added, or Reposition would lay out both
    // sets.
    for (const Ref<Node>& child : m_Grid->GetNode().Children()) child->DestroyNow();
    const std::vector<StoreGiftInfo>& packs = NetConfig::ListGiftStoreInfo();
    // Only an empty list counts as a connection failure. If the list has packs but the filter
    // below rejects them, the store opens without cells and without a message.
    if (packs.empty()) {
        ShowNetLinkError();
    } else {
        for (const StoreGiftInfo& pack : packs) {
            if (!StoreGiftInfo::IsInTime(pack.StartTime, pack.EndTime) || !IsShowGift(pack)) continue;
            const auto cell = Instantiate<ViewTiny_StoreGift>("UI/Shop/StoreGift", &m_Grid->GetNode());
            // The cell's inner panel is drawn one level above the window's: a window at depth 5
            // puts it at 6. A cell without a "Panel" child keeps its own depth.
            if (const Ref<Node> panel = cell->GetNode().Find("Panel"); panel && GetPanel()) {
                panel->GetComponent<Panel>()->SetDepth(GetPanel()->Depth() + 1);
            }
            cell->InitUI(pack);
        }
    }
    // The grid is laid out first, so that the scroll view is reset over the final arrangement.
    m_Grid->Reposition();
    m_ScrollView->ResetPosition();
    m_btnClose->onClick.Set(this, &ViewTiny_GiftStore::Close);
}

// The pack is granted here and counted, and the save holds both with the jewels: no payment is reported.
bool ViewTiny_GiftStore::BuyWithJewels(const StoreGiftInfo& info) {
    const int jewels = UserInfo::UserData().Jewel();
    // A balance equal to the price is enough. With 50 jewels and a price of 80, the offer is asked
    // for the missing 30 and nothing has been changed yet.
    if (jewels < info.CurrentPrice) {
        PreStart::WeXo_JewelMark(info.CurrentPrice - jewels);
        return false;
    }
    MsgManager::AddJewel("StoreGift", -info.CurrentPrice);
    GoUtil::Money(0, -info.CurrentPrice, "StoreGift:" + info.ProductId);
    // Read once into a local list, so that the rewards granted and the rewards shown at the end
    // are the same.
    const std::vector<RewardItem> rewards = info.ListPropReward();
    S_Reward::Judge(rewards);
    // Unlimited packs are not counted, which matches IsShowGift. This must stay above SaveNow, or
    // the save would miss the new count.
    if (info.IsBuyCountLimit != 0) info.SetBuyCount(info.BuyCount() + 1);
    UserInfo::SaveNow("StoreGift");
    GoUtil::Evt(info.ProductId + ":Buy:Jewel", "1");
    // The info may belong to a cell of the window closed here, so nothing reads it after this
    // line. The message below uses the local rewards instead.
    if (SingleView<ViewTiny_GiftStore>::IsLifeOn()) SingleView<ViewTiny_GiftStore>::Instance()->Close();
    GiftPurchase::ShowBought(rewards, false);
    return true;
}

// ---- A pack

void ViewTiny_StoreGift::InitUI(const StoreGiftInfo& info) {
    // A copy, because Buy runs on a later click and must not depend on the list the pack came
    // from.
    m_info = info;
    m_strEndTime = info.EndTime;
    // A pack without a title or one of its times is refused. Clearing the end time keeps OnUpdate
    // from counting down, and the return comes before the buy button gets its handler.
    if (info.Title.empty() || info.StartTime.empty() || info.EndTime.empty()) {
        m_strEndTime.clear();
        ShowNetLinkError();
        return;
    }
    // Colours count from 1 in the pack and from 0 in the name arrays: 1 picks green and 3 picks
    // purple.
    SetColor(info.Color - 1);
    SetTime();
    m_lblTitle->SetText(LocalizationFish::Shown(info.Title));
    // A tag without a sprite hides the tag node. An empty tag is an ordinary case and is not
    // logged.
    if (Atlas::Find(info.Tag)) {
        m_sprTag->SetSprite(info.Tag);
    } else {
        if (!info.Tag.empty())
            Log::Warning("The gift store's pack {0} names the tag {1}, which is not drawn", info.ProductId,
                         info.Tag);
        m_sprTag->GetNode().SetActive(false);
    }
    const bool money = info.IsRMB != 0;
    m_lblCurrentPrice->SetText(
        LocalizationFish::Get(money ? "Current_Price_Money" : "Current_Price_Jewel", info.CurrentPrice));
    GiftPackWindow::ShowOldPrice(
        *m_lblOriginalPrice,
        LocalizationFish::Get(money ? "_Original_Price" : "_Original_Jewel", info.OriginalPrice));
    m_btnBuy->onClick.Set(this, &ViewTiny_StoreGift::Buy);
    ShowProp(info.ListPropReward());
}

void ViewTiny_StoreGift::SetColor(int index) {
    // Any other index, such as the -1 from colour 0, keeps the sprites the cell already has and
    // avoids reading past the three names.
    if (index < 0 || index > 2) return;
    m_sprBg->SetSprite(m_strBgNames[index]);
    m_sprIcon->SetSprite(m_strIconNames[index]);
    m_sprPrice->SetSprite(m_strPriceNames[index]);
    m_sprTitle->SetSprite(m_strTitleNames[index]);
}

// The check covers both a cell that has not been filled yet and a pack that InitUI refused.
void ViewTiny_StoreGift::OnUpdate() {
    if (!m_strEndTime.empty()) SetTime();
}

void ViewTiny_StoreGift::SetTime() {
    const std::string left = StoreGiftInfo::TimeLimitMinutes(m_strEndTime);
    // An empty text hides the time display. The cell itself stays, as packs are filtered by time
    // only when InitUI of the window runs.
    m_sprTime->SetActive(!left.empty());
    if (!left.empty()) m_lblTime->SetText(left);
}

void ViewTiny_StoreGift::ShowProp(const std::vector<RewardItem>& listReward) {
    int shown = 0;
    for (const RewardItem& reward : listReward) {
        const std::optional<StoreBaseItem> item = StoreGiftInfo::ParseStoreItem(reward.m_strItemId);
        // A reward whose id gives no item gets no box and is not counted, so the card's height
        // fits the boxes that are really there.
        if (!item) continue;
        const auto box =
            Instantiate<ViewTiny_DisplayPropBox>("UI/Items/ViewTiny_DisplayPropBox", &m_gridProp->GetNode());
        box->GetNode().SetActive(true);
        box->Init(&*item, reward.m_iUpgrade, reward.m_iCount);
        // The item is captured by value, since the loop's own copy is gone by the time of the
        // click.
        OnclickOriginal::Get(box->GetNode())->onClick.Set(this, [this, cell = *item] { ShowPopUpBox(cell); });
        ++shown;
    }
    m_gridProp->Reposition();
    // Three boxes make 250 + 98 * 3 = 544. The bottom part then goes to 46 - 544 = -498, which
    // keeps it 46 above the lower edge at any height.
    const float height = kCellTop + kRewardRow * static_cast<float>(shown);
    m_sprBg->SetHeight(height);
    m_goBottom->SetLocalY(kBottomAbove - height);
}

void ViewTiny_StoreGift::ShowPopUpBox(const StoreBaseItem& item) {
    const std::string attributes = PropCommon::GetRandomRodOption(item.m_nGrade, 0);
    ItemShow mode = ItemShow::Gift;
    // The upgrade form of the popup needs both a rod or reel and at least one special repair on
    // the player's record.
    if (item.IsRodOrReel() && UserInfo::UserData().m_iSpecialRepairsTime >= 1) mode = ItemShow::UpgGift;
    const Ref<ViewTiny_ItemShow> popup = SingleView<ViewTiny_ItemShow>::Instance();
    popup->Init(item.m_strPropID, item.m_nBuyAmount, 0, attributes, mode);
    popup->In();
    // The cell's effect is off while the popup is up. Only the ActJudge callback below turns it on
    // again.
    m_goEffect->SetActive(false);
    popup->ActJudge = Bind(this, [this](Ref<ViewTiny_ItemShow>) { m_goEffect->SetActive(true); });
}

// The click is reported first, whichever way the purchase goes. The test build is checked before
// the currency, so there a jewel pack is delivered without taking jewels either.
void ViewTiny_StoreGift::Buy() {
    const bool money = m_info.IsRMB != 0;
    GoUtil::Evt(m_info.ProductId + (money ? ":Click:Money" : ":Click:Jewel"), "1");
    // A test build delivers at once, paying nothing.
    if (BetaMode::IsBeta) {
        PreStart::GoCoroutine(FaHuoXiTong::GivePayResult(m_info.ProductId, ""));
        return;
    }
    if (!money) {
        ViewTiny_GiftStore::BuyWithJewels(m_info);
        return;
    }
    // For money, this method only describes the pack and starts the payment. It neither grants
    // rewards nor raises the bought count.
    TPayMsg request;
    request.SetProductId(m_info.ProductId);
    request.m_strGiftPayCode = m_info.PayCode;
    request.SetBuyRMB(static_cast<float>(m_info.CurrentPrice));
    request.m_strProductDesc = LocalizationFish::Shown(m_info.Title);
    HttpPaymentCtrl::Pay(std::move(request), "");
}

}  // namespace nv
