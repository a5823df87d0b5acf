/*
 * Shows one tank as a card and decides what a tap on it does: offer a locked tank, enter another
 * owned one, or fan out the buttons of the one being viewed. Init reads the holdings once, so a
 * change in them shows only when ViewInner_Aquarium rebuilds the row. m_buttonsOut records whether
 * buttons are out, and PutButtonsBack relies on it.
 */
#include "game/aquarium/windows/ViewInner_AquariumItem.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/scene/AquaCoreCtrl.h"
#include "game/aquarium/windows/AquaWindows.h"
#include "game/aquarium/windows/ViewInner_Aquarium.h"
#include "game/aquarium/windows/ViewInner_InAqua.h"
#include "game/aquarium/windows/ViewTiny_BuyAqua.h"
#include "game/foundation/WexoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_Etc.h"
#include "game/quests/QuestMarkCtrl.h"

namespace nv {
namespace {

constexpr float kFanSeconds = 0.5f;
constexpr float kFirstButtonY = 135;
constexpr float kButtonPitch = 66;

void MoveButton(Ref<OnclickEnhance> button, float y, bool shown) {
    // Switched at once and not after the tween, so a button that is fading away takes no more
    // taps.
    button->SetIsEnabled(shown);
    TweenY(button->GetNode(), y, kFanSeconds);
    TweenAlpha(button->GetComponent<Widget>(), shown ? 1 : 0, kFanSeconds);
}

void PlayTapSound() {
    AquaCoreCtrl::Instance->m_SoundObject->PlayAQUAEffectSound(AQUA_EFFECT_SOUND::AquaMove);
}

}  // namespace

NV_COMPONENT(ViewInner_AquariumItem);

void ViewInner_AquariumItem::Init(std::string tank) {
    m_strAquaID = std::move(tank);
    const UserAquaData& holdings = UserInfo::AquaData();
    const bool owned = holdings.IsUserInclude(m_strAquaID);
    // Owned tanks come first whatever their ids: "00_b" sorts before "01_a".
    GetNode().SetName((owned ? "00_" : "01_") + m_strAquaID);  // the row is sorted by name

    AquaWindows::ShowTank(GetNode(), m_strAquaID);
    AquaWindows::ShowPrice(*m_price, AquaWindows::TankPrice(m_strAquaID));
    count->SetText(TankId::Occupancy(m_strAquaID));
    count->GetNode().SetActive(owned);
    m_price->SetActive(!owned);
    m_tmLock->SetActive(!owned);
    MianSp->SetActive(m_strAquaID == holdings.m_strMainAquaID);
    checkBg->SetActive(m_strAquaID == ViewedTank::Id());
    // The mark stands for an extension on an owned tank and for a purchase on a locked one.
    if (owned ? QuestMarkCtrl::AskCareOf_AquaExtension(m_strAquaID)
              : QuestMarkCtrl::AskCareOf_AquaBuy(m_strAquaID))
        m_questMark = WexoUtil::LoadQuestMark(GetNode(), kZero);

    m_btnAquaItem->onClick.Set(this, &ViewInner_AquariumItem::_ClickAquaBtn);
    m_btnExpand->onClick.Set(this, &ViewInner_AquariumItem::_ClickExpandAqua);
    m_btnSetMain->onClick.Set(this, &ViewInner_AquariumItem::_ClickSetMainAqua);
}

void ViewInner_AquariumItem::_ClickAquaBtn() {
    PlayTapSound();
    // Has to be read before ScaningOtherItemsBtn, which clears the flag on this card too. Without
    // the copy, a second tap would fan the buttons out again instead of leaving them put back.
    const bool hadButtonsOut = m_buttonsOut;
    ViewInner_InAqua::Instance->CloseButtonClick();
    ViewInner_Aquarium::Instance->ScaningOtherItemsBtn();

    if (!UserInfo::AquaData().IsUserInclude(m_strAquaID)) {
        DD::Old("水族箱--点击解锁按钮");
        ViewTiny_BuyAqua::Offer(m_strAquaID);
    } else if (m_strAquaID != ViewedTank::Id()) {
        DD::Old("水族箱触发事件", "点击进入按钮");
        ViewInner_Aquarium::Instance->Enter(m_strAquaID);
    } else if (!hadButtonsOut) {
        FanOutButtons();
    }
}

void ViewInner_AquariumItem::FanOutButtons() {
    // Only buttons on offer take up a place. With both, expand goes to 135 and set-main to 201;
    // with set-main alone, that one goes to 135. With neither, m_buttonsOut stays false.
    float y = kFirstButtonY;
    const auto offer = [&](Ref<OnclickEnhance> button) {
        MoveButton(button, y, true);
        y += kButtonPitch;
        m_buttonsOut = true;
    };
    if (TankId::CanExpand(m_strAquaID)) offer(m_btnExpand);
    if (m_strAquaID != UserInfo::AquaData().m_strMainAquaID) offer(m_btnSetMain);
}

void ViewInner_AquariumItem::PutButtonsBack() {
    // Cards with nothing out return here, so the sweep over the whole row starts tweens only where
    // they are needed.
    if (!std::exchange(m_buttonsOut, false)) return;
    // Both are sent back without asking which was out; for one already at 0 nothing visible
    // changes.
    MoveButton(m_btnExpand, 0, false);
    MoveButton(m_btnSetMain, 0, false);
}

void ViewInner_AquariumItem::_ClickExpandAqua() {
    PlayTapSound();
    DD::Old("水族箱--点击扩充按钮");
    if (m_questMark) m_questMark->Destroy();
    // The same window serves a locked tank and the extension of an owned one.
    ViewTiny_BuyAqua::Offer(m_strAquaID);
}

void ViewInner_AquariumItem::_ClickSetMainAqua() {
    PlayTapSound();
    DD::Old("水族箱--点击设为主要按钮");
    // Comes before the rebuild, as each new card compares its id with the main tank's.
    MsgManager::SetMainAqua(m_strAquaID);
    // Must stay the last step: it destroys every card in the row, this one included.
    ViewInner_Aquarium::Instance->UpdateItem();
}

}  // namespace nv
