/*
 * Fills the question about an item and passes on the player's answer. A caller takes a new dialog
 * from Instantiate, sets its texts, and calls the price setters, which also make their buttons
 * visible; BtnGroupType only places the buttons. Each press ends in one handler, which hides the
 * repair block and reports a ButtonType through ActJudge or Accept. Some handlers then redraw
 * other views, such as the bag or the fail view, that may show the same item.
 */
#include "game/shop/windows/ViewTiny_ShopBuy.h"

#include <array>
#include <utility>

#include "engine/core/Format.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ViewInner_BagItemInfo.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {

namespace {

constexpr Vec3 kQuestMarkAt{10, 2.5f, -1};

// Null unless the in-game UI exists and its fail view is running, so callers must test the result.
Ref<ViewInGame_FailV2> ActiveFailView() {
    const Ref<UI_InGame> view = UI_InGame::Existing();
    if (!view || !view->m_fail->RunningByActive()) return nullptr;
    return view->m_fail;
}

// A challenge's fish is drawn over all popups, so it was hidden for the question.
void RestoreChallengeFish() {
    // Only a challenge outside the bag and the store needs this. One view takes the fish back: the
    // fail view if it is running, otherwise the start's popup.
    if (!TUI_WorldSphere::sm_bChallenge || UISceneManager::IsBagOrStore()) return;
    if (const Ref<ViewInGame_FailV2> fail = ActiveFailView()) return fail->UpdateFishObj(true);
    SingleView<ViewTiny_TiggerStartFishShow>::Instance()->FirstShow();
}

void RefreshBagEquipment() {
    // Looks for a bag that already exists, and does nothing when there is none.
    if (const Ref<ViewTiny_Bag> bag = SingleView<ViewTiny_Bag>::Existing()) bag->EquipInitialize();
}

// Used for both currencies, so a cash price gets the same gold colour. The digits are grouped:
// 12500 is shown as 12,500.
void ShowPrice(OnclickEnhance& button, int price) {
    button.GetNode().SetActive(true);
    button.SetText(Format("{0:n0}", price));
    button.Text()->SetColor(StoreInfo::colorGold_TopBar);
}

}  // namespace

NV_COMPONENT(ViewTiny_ShopBuy);

Ref<ViewTiny_ShopBuy> ViewTiny_ShopBuy::Instantiate() {
    return SingleView<ViewTiny_ShopBuy>::New();
}

void ViewTiny_ShopBuy::OnCreate() {
    ShopDialog::OnCreate();
    Instance = this;
    m_btnClose->onClick.Set(this, &ViewTiny_ShopBuy::OnDecline);
    m_btnFalse->onClick.Set(this, &ViewTiny_ShopBuy::OnDecline);
    m_btnBuyGold->onClick.Set(this, &ViewTiny_ShopBuy::OnGold);
    m_btnBuyCash->onClick.Set(this, &ViewTiny_ShopBuy::OnCash);
    m_btnNormal->onClick.Set(this, &ViewTiny_ShopBuy::OnNormal);
}

// The face takes icon and grade together, so this setter and SetGrade each redraw it with the
// other's stored value. They can be called in either order; until SetGrade is called the grade is
// 1.
void ViewTiny_ShopBuy::SetIcon(std::string icon) {
    m_icon = std::move(icon);
    m_face->Init(m_icon, m_iGrade);
}

void ViewTiny_ShopBuy::SetGrade(int grade) {
    m_iGrade = grade;
    m_face->Init(m_icon, m_iGrade);
}

void ViewTiny_ShopBuy::SetItemCount(std::string text) {
    m_lblCount->SetText(std::move(text));
}

void ViewTiny_ShopBuy::WeXo_RepairContentsText(std::string_view equip, std::string_view prompt1,
                                               std::string_view prompt2, std::string_view durability) {
    // The order here must match the order of the labels in m_repairLabels, which needs at least
    // four of them.
    const std::array texts{equip, prompt1, prompt2, durability};
    for (std::size_t i = 0; i < texts.size(); ++i) WexoUtil::SetText(m_repairLabels[i], texts[i]);
    m_goRepairObj->SetActive(true);
}

// Hides the block that WeXo_RepairContentsText shows. The label texts stay, so a later repair
// question must set all four again.
void ViewTiny_ShopBuy::WeXo_OriginalText() {
    m_goRepairObj->SetActive(false);
}

void ViewTiny_ShopBuy::SetGoldPrice(int price) {
    ShowPrice(*m_btnBuyGold, price);
}

void ViewTiny_ShopBuy::SetCashPrice(int price) {
    ShowPrice(*m_btnBuyCash, price);
}

void ViewTiny_ShopBuy::SetButtonNormal(std::string_view text) {
    m_btnNormal->GetNode().SetActive(true);
    m_btnNormal->SetText(text, true);
}

// Places the buttons without showing or hiding them. Between puts gold at kPairedButtonX and cash
// at its mirror; a single type puts its own button at 0 and leaves the other where it is.
void ViewTiny_ShopBuy::BtnGroupType(BtnTypeWithGroup group) {
    const bool paired = group == BtnTypeWithGroup::Between;
    if (group != BtnTypeWithGroup::OnlyCash) m_btnBuyGold->GetNode().SetLocalX(paired ? kPairedButtonX : 0);
    if (group != BtnTypeWithGroup::OnlyGold) m_btnBuyCash->GetNode().SetLocalX(paired ? -kPairedButtonX : 0);
}

void ViewTiny_ShopBuy::SetQuestMark(int mark) {
    // Any value other than 1 is ignored, and a mark that is already there stays.
    if (mark != 1) return;
    // The earlier mark goes first, so repeated calls leave one mark on the button.
    if (m_goRenwuMark) m_goRenwuMark->Destroy();
    m_goRenwuMark = WexoUtil::LoadQuestMark(m_btnNormal->GetNode(), kQuestMarkAt);
}

// The confirmation reaches the caller as ButtonType::UseGold, because Ask turns the gold button
// into the sell button.
void ViewTiny_ShopBuy::AskToSell(int gold) {
    Ask("_Sell_AreYouSure", "_Sell");
    m_goSellObj->SetActive(true);
    m_lblSellPrice->SetText(Format("{0:n0}", gold));
}

void ViewTiny_ShopBuy::AskToUse(float energy) {
    Ask("_Sell_AreYouUser", "_Shop_use");
    m_goUserObj->SetActive(true);
    // Shown without decimals and with a plus sign: 1250 becomes +1,250.
    m_lblSellPriceuser->SetText(Format("+{0:n0}", energy));
}

// The gold button loses its coin, and gets a cancel button beside it.
void ViewTiny_ShopBuy::Ask(std::string_view question, std::string_view confirmation) {
    SetContentsText(question);
    m_btnFalse->GetNode().SetActive(true);
    m_btnBuyGold->GetNode().SetActive(true);
    m_btnBuyGold->GetNode().Find("icon")->SetActive(false);
    // With the coin hidden, the text moves to the middle of the button.
    m_btnBuyGold->Text()->GetNode().SetLocalX(0);
    m_btnBuyGold->SetText(confirmation, true);
    // This also shifts the cash button, which Ask does not make visible.
    BtnGroupType(BtnTypeWithGroup::Between);
}

void ViewTiny_ShopBuy::OnDecline() {
    RestoreChallengeFish();
    WeXo_OriginalText();
    ActJudge(ButtonType::Close);
    // The item panel may not exist; when it does, its buy buttons get their prices back.
    if (ViewInner_BagItemInfo::Instance) ViewInner_BagItemInfo::Instance->ShowPriceOnBuyButtons();
}

void ViewTiny_ShopBuy::OnGold() {
    WeXo_OriginalText();
    RestoreChallengeFish();
    Accept(ButtonType::UseGold);
    // This refresh and the bag's come after Accept, so they draw from the state that the answer
    // leaves behind.
    if (const Ref<ViewInGame_FailV2> fail = ActiveFailView()) fail->RefreshItemInfo();
    RefreshBagEquipment();
}

void ViewTiny_ShopBuy::OnCash() {
    WeXo_OriginalText();
    Accept(ButtonType::UseCash);
    RefreshBagEquipment();
}

void ViewTiny_ShopBuy::OnNormal() {
    WeXo_OriginalText();
    Accept(ButtonType::Normal);
}

}  // namespace nv
