/*
 * Fills a popup with one item and reports how it was closed. Init builds m_data from the item id,
 * draws the face and the name, and lets the view kind choose which description goes into
 * m_viewItemInfo. The describing methods read m_data, so it has to be filled before they run. The
 * confirm button, the close button and the back key meet in OnJudge, which calls ActJudge and then
 * Out, and Out calls m_actHide before the popup closes.
 */
#include "game/items/windows/ViewTiny_ItemShow.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Label.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/BagViewItemType.h"
#include "game/items/ItemTexts.h"
#include "game/items/PropCommon.h"
#include "game/items/RodOptionValue.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {

namespace {

constexpr int kTopDepth = 100;
constexpr int kGiftUpgrade = 10;
constexpr float kCloseLockSeconds = 0.2f;

// What is said of each prize of the fireworks, from the third line on.
struct NewYearLine {
    std::string_view itemId;
    const char* text;
};

constexpr int kFirstNewYearLine = 2;
// An id with several rows gets its texts on successive labels in table order. The four rows of
// Act_Xinchun_Jiaozi take indices 2 to 5, so m_lblArr needs at least six labels.
constexpr NewYearLine kNewYearLines[] = {
    {"Act_Xinchun_Jiaozi", "珍惜度:2%"},
    {"Act_Xinchun_Jiaozi", "伤害:5%"},
    {"Act_Xinchun_Jiaozi", "增加高星鱼上钩概率2%"},
    {"Act_Xinchun_Jiaozi", "并且增加5%伤害"},
    {"Ie_gold_01", "可以获得3888枚金币!"},
    {"Ie_jewel_01", "可以获得28颗钻石!"},
};

}  // namespace

NV_COMPONENT(ViewTiny_ItemShow);

void ViewTiny_ItemShow::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnSure->onClick.Set(this, [this] {
        // Set before OnJudge, so that an ActJudge handler already gets the right answer from
        // Confirmed.
        m_confirmed = true;
        OnJudge();
    });
    m_btnClose->onClick.Set(this, &ViewTiny_ItemShow::OnJudge);
}

void ViewTiny_ItemShow::Init(std::string strItemID, int iCount1, int iCount2, std::string strItemAttr,
                             ItemShow viewType, bool setpanel) {
    m_data = StoreBaseItem::CreateStoreItemData(strItemID);
    m_data.m_strPropAttr = std::move(strItemAttr);
    // One amount serves as stock, purchase and durability alike. With zero or less, as the -1 from
    // ShowN1, the three fields keep what CreateStoreItemData gave them.
    if (iCount1 > 0) m_data.m_nHaveAmount = m_data.m_nBuyAmount = m_data.m_nNaiJiu = iCount1;
    m_face->Init(m_data.m_strTuBiao, m_data.m_nGrade);

    if (iCount1 > 0 && iCount2 > 0) m_viewItemInfo->Append(ItemTexts::CountRange(iCount1, iCount2));
    m_lblItemName->SetText(m_data.m_strQuanCheng);
    m_lblItemName->SetColor(StoreInfo::GradeColor(m_data.m_nGrade));
    DescribeItem(viewType);
    ChestManager(viewType);
    if (setpanel) SetPanelDepth(kTopDepth);
}

// New Year prizes and owned items leave early. What follows is for items that are not yet the
// player's, whose attributes are only counted.
void ViewTiny_ItemShow::DescribeItem(ItemShow viewType) {
    if (viewType == ItemShow::XinChun) return DescribeNewYearPrize();
    if (viewType == ItemShow::Nil || viewType == ItemShow::Bag) return DescribeOwnedItem();

    // Has to come before the name and the description are made, so that a gift rod is named and
    // described at level 10.
    if (viewType == ItemShow::UpgGift) m_data.m_nUpg = kGiftUpgrade;
    if (m_data.m_viewItemType == BagViewItemType::Rod) {
        m_lblItemName->SetText(PropCommon::DisplayPropName(m_data.m_strPropID, m_data.m_nUpg));
    }
    // Kinds other than Shop that get this far, such as Gift and SpecialChest, are described in the
    // UpgGift way.
    m_viewItemInfo->Set(m_data, viewType == ItemShow::Shop ? ItemShow::Shop : ItemShow::UpgGift);
    if (m_data.IsRodOrReel()) {
        AppendMysteries();
    } else if (viewType == ItemShow::SpecialChest) {
        m_viewItemInfo->m_lblArr[0]->SetText(LocalizationFish::Get("_ItemShow_Count", "1~99"));
    }
}

void ViewTiny_ItemShow::DescribeOwnedItem() {
    // A coupon brings its discount in the attribute string; it is moved into its own field before
    // Set is given m_data.
    if (GameData::IsCoupon(m_data.m_strPropID)) m_data.m_strDiscount = m_data.m_strPropAttr;
    m_viewItemInfo->Set(m_data, ItemShow::Bag);
    for (const RodOptionValue& option : PropCommon::AnalysisExtraAttr(m_data.m_strPropAttr)) {
        m_viewItemInfo->Append(PropCommon::DisPlayPropAttr(WenbenType::WT_All, option, m_data),
                               StoreInfo::GradeColor(m_data.m_nGrade));
    }
}

void ViewTiny_ItemShow::DescribeNewYearPrize() {
    // Labels 0 and 1 are left alone. Ie_gold_01 matches one row and writes index 2 only; an id
    // without a row writes nothing.
    int line = kFirstNewYearLine;
    for (const auto& [itemId, text] : kNewYearLines) {
        if (itemId == m_data.m_strPropID)
            m_viewItemInfo->m_lblArr[line++]->SetText(LocalizationFish::Get(text));
    }
}

// An item that is not yet the player's keeps its attributes secret.
void ViewTiny_ItemShow::AppendMysteries() {
    // The attributes are parsed only for their number: three of them give the lines numbered 1, 2
    // and 3.
    const int count = static_cast<int>(PropCommon::AnalysisExtraAttr(m_data.m_strPropAttr).size());
    for (int number = 1; number <= count; ++number) {
        m_viewItemInfo->Append(ItemTexts::MysticalProperty(number), StoreInfo::GradeColor(m_data.m_nGrade));
    }
}

void ViewTiny_ItemShow::ChestManager(ItemShow viewType) {
    // A special chest hides the note even in the treasure chest scene.
    m_lblChestDesc->GetNode().SetActive(viewType != ItemShow::SpecialChest &&
                                        UISceneManager::IsTreasureChest());
}

void ViewTiny_ItemShow::SetSureEnabled(bool enabled) {
    m_btnSure->SetEnabled(enabled);
}

void ViewTiny_ItemShow::Open(Action act) {
    // The depth is raised in the callback handed to the effect, while act below does not wait for
    // the animation.
    ViewEffectCtrl::Show_TinyA1(this, Bind(this, [this] { SetPanelDepth(kTopDepth); }));
    act();
}

void ViewTiny_ItemShow::In() {
    IView_Tiny::In();
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void ViewTiny_ItemShow::SetSureCaption(std::string_view key) {
    m_btnSure->SetText(key, true);
}

void ViewTiny_ItemShow::Out() {
    // Runs before the base class closes the popup, which is marked for destruction, so a handler
    // still finds it whole.
    m_actHide();
    ItemWindows::Play(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

void ViewTiny_ItemShow::OnTinyEscape() {
    ItemWindows::Play(UI_SOUND::PublicOut);
    OnJudge();
}

void ViewTiny_ItemShow::OnJudge() {
    ViewMask::LockSecond(kCloseLockSeconds);
    // The handler is given this popup, so it has to run before Out closes it.
    ActJudge(this);
    Out();
}

}  // namespace nv
