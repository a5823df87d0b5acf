/*
 * Shows one of two warnings and sends the player on to the shop, the bag or the slot purchase.
 * Initialize chooses the texts and buttons and then calls Show, which clears away the fish window
 * and the chest's 3D camera before the opening effect. Each button handler ends in Out, which
 * turns the fish bubble back on and runs m_actDefultHide.
 */
#include "game/shell/dialogs/ViewTiny_CommonWarning.h"

#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/BagViewItemType.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/items/windows/ViewTiny_BuyBag.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/windows/ViewTiny_BuyGod.h"

namespace nv {
namespace {

constexpr int kDepth = 37;
constexpr int kLargestExpandableBag = 45;
constexpr int kNoItem = -9999;
constexpr const char* kUnavailableButton = "buttonGrey";

// Null outside the treasure chest scene, so callers test the result before using it.
Ref<ViewTiny_Chest> OpenChest() {
    return UISceneManager::IsTreasureChest() ? SingleView<ViewTiny_Chest>::Instance() : nullptr;
}

}  // namespace

NV_COMPONENT(ViewTiny_CommonWarning);

void ViewTiny_CommonWarning::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    Instance = this;
    btnClose->onClick.Set(this, &ViewTiny_CommonWarning::OnTinyEscape);
    btnA->onClick.Set(this, &ViewTiny_CommonWarning::GoBuyGold);
    btnB->onClick.Set(this, &ViewTiny_CommonWarning::GoBag);
    btnC->onClick.Set(this, &ViewTiny_CommonWarning::GoBuyBagSlot);
}

// BuyGold shows btnA alone, BagFull shows btnB and btnC. Other states leave texts and buttons as
// they are and still open the window.
void ViewTiny_CommonWarning::Initialize(CWEnum state) {
    if (state == CWEnum::BuyGold) {
        SetOneBtn(true);
        SetTitleAndDesc("GoldItemBuyMsg_NotEnoughGold", "_BuyGoldGetReward");
    } else if (state == CWEnum::BagFull) {
        SetOneBtn(false);
        // A bag that cannot grow any more shows the offer greyed out, and it takes no tap.
        btnC->m_strDisable = kUnavailableButton;
        // The disabled sprite name has to be set before this call, because SetIsEnabled swaps the
        // sprite as it runs and keeps the look if the name is empty. A bag of 45 slots can still
        // be expanded, one of 46 cannot.
        btnC->SetIsEnabled(UserInfo::UserData().m_nBagSlot <= kLargestExpandableBag);
        SetTitleAndDesc("_Bag_Full_01", "_ClearUpOrBuySlot");
    }
    Show();
}

void ViewTiny_CommonWarning::SetTitleAndDesc(std::string_view titleKey, std::string_view descKey) {
    WexoUtil::SetText(m_lblTitle, titleKey);
    WexoUtil::SetText(m_lblDesc, descKey);
}

void ViewTiny_CommonWarning::SetOneBtn(bool isOne) {
    btnA->GetNode().SetActive(isOne);
    btnB->GetNode().SetActive(!isOne);
    btnC->GetNode().SetActive(!isOne);
}

void ViewTiny_CommonWarning::Show() {
    if (TUI_WorldSphere::sm_bChallenge) SingleView<ViewTiny_TiggerStartFishShow>::Instance()->Close();
    if (OpenChest()) OpenChest()->Hide3DCamera();
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
    ViewEffectCtrl::Show_TinyA1(this);
}

void ViewTiny_CommonWarning::In() {
    IView_Tiny::In();
    // Raises the panel but never lowers it: depth 20 becomes 37, while 50 stays 50.
    SetPanelDepth(std::max(kDepth, mPanel->Depth()));
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
}

void ViewTiny_CommonWarning::Out() {
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(true);
    // Runs before the base Out, so the callback comes ahead of the base close, unlike in
    // ViewTiny_Common.
    m_actDefultHide();
    IView_Tiny::Out();
}

void ViewTiny_CommonWarning::OnTinyEscape() {
    // Undoes the Hide3DCamera from Show. The close button comes through here too, whereas the
    // other buttons go straight to Out.
    if (OpenChest()) OpenChest()->Show3DCamera(false);
    Out();
}

void ViewTiny_CommonWarning::GoBuyGold() {
    SingleView<ViewTiny_BuyGod>::Instance()->Show();
    Out();
}

void ViewTiny_CommonWarning::GoBuyBagSlot() {
    SingleView<ViewTiny_BuyBag>::Instance()->OnShow();
    if (OpenChest()) OpenChest()->Hide3DCamera();
    Out();
}

void ViewTiny_CommonWarning::GoBag() {
    // From the bag or store, or from a scene that is neither the game nor the main one, the button
    // just closes the warning.
    if (!UISceneManager::IsBagOrStore() && (UISceneManager::IsInGame() || UISceneManager::IsInMain())) {
        if (OpenChest()) OpenChest()->Out();
        if (UISceneManager::IsInGame()) {
            // Run by PreStart and not by this window, which closes a few lines below and is marked
            // to be destroyed on close.
            PreStart::GoCoroutine(
                SingleView<UI_InGame>::Instance()->_GoShopWithMyBag(kNoItem, BagViewItemType::Rod));
        } else {
            SingleView<ViewTiny_Bag>::Instance()->ShowGotoInMy(kNoItem, BagViewItemType::Rod);
        }
    }
    Out();
}

}  // namespace nv
