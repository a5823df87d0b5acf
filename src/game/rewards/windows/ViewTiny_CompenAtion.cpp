/*
 * Works out a gift of gold and jewels from the player's level and VIP level, shows it, and grants
 * it on one tap. OnCreate reads the saved flags to set the button and fixes the amounts; TakeGift
 * later pays exactly those. Two saved flags bar the gift, and both are checked again at the moment
 * of granting.
 */
#include "game/rewards/windows/ViewTiny_CompenAtion.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/startup/PreStart.h"

namespace nv {

NV_COMPONENT(ViewTiny_CompenAtion);

ViewTiny_CompenAtion::Amounts ViewTiny_CompenAtion::AmountsFor(int level, int vipLevel) {
    // Level 20 with VIP 3 starts at 225000 gold and 110 jewels; weight 50 adds 125000 and 125,
    // giving 350000 and 235.
    Amounts amounts = level < 16    ? Amounts{25000, 70}
                      : level <= 30 ? Amounts{225000, 110}
                                    : Amounts{444000, 210};
    const int weight = vipSale[std::clamp(vipLevel, 0, static_cast<int>(vipSale.size()) - 1)];
    amounts.gold += weight * 2500;
    // Multiplying first keeps the half: 25 / 10 alone would be 2 in integers.
    amounts.jewels += weight * 25 / 10;
    return amounts;
}

void ViewTiny_CompenAtion::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    Instance = this;
    m_btnClose->onClick.Set(this, &ViewTiny_CompenAtion::Close);
    m_btnReward->onClick.Set(this, &ViewTiny_CompenAtion::TakeGift);

    const SaveData_UserInfo& data = UserInfo::UserData();
    const bool taken = data.m_GiftComponAtion;
    m_btnReward->SetIsEnabled(!taken);
    if (taken) {
        m_btnReward->GetComponent<Sprite>()->SetSprite("buttonGrey");
        m_lblBtnTitle->SetKey("_HaveReward");
    }
    // Despite its name, this flag bars the gift when set. It is tested last, so its label wins if
    // both flags are set.
    if (data.m_bCanRewardComponAtion) {
        m_btnReward->SetIsEnabled(false);
        m_btnReward->GetComponent<Sprite>()->SetSprite("buttonGrey");
        m_lblBtnTitle->SetKey("_Compen_NoWay");
    }
    const Amounts amounts = AmountsFor(data.Level(), data.m_iVipLevel);
    goldCount = amounts.gold;
    jewelCount = amounts.jewels;
    m_lblGoldCount->SetText(std::to_string(goldCount));
    m_lblJewelCount->SetText(std::to_string(jewelCount));
}

void ViewTiny_CompenAtion::Show() {
    ViewEffectCtrl::Show_TinyA1(this);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_CompenAtion::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

Routine ViewTiny_CompenAtion::Act_QueueIn() {
    co_await NextFrame();
    if (IsAlive()) Show();
}

void ViewTiny_CompenAtion::specialIn() {
    if (UserInfo::UserData().m_bCanRewardComponAtion) return Close();
    // The window is passed as a parameter because the coroutine keeps its parameters across the
    // wait, while captures would go with the temporary lambda.
    PreStart::GoCoroutine([](Ref<ViewTiny_CompenAtion> self) -> Routine {
        co_await Seconds(1);
        if (self) self->Show();
    }(this));
}

// The gift and the mark that it was taken are saved together at once.
void ViewTiny_CompenAtion::TakeGift() {
    SaveData_UserInfo& data = UserInfo::UserData();
    if (data.m_GiftComponAtion || data.m_bCanRewardComponAtion) return;
    MsgManager::AddJewel("补偿发钻石", jewelCount);
    MsgManager::AddGold("补偿发金币", goldCount);
    data.m_GiftComponAtion = true;
    UserInfo::SaveNow("compensation");
    Close();
}

void ViewTiny_CompenAtion::Out() {
    IView_Tiny::Out();
    // Each action is emptied before it runs, so closing again from inside it cannot run it twice.
    if (Act_QueueOut) std::exchange(Act_QueueOut, {})();
    if (m_actDefult) std::exchange(m_actDefult, {})();
}

}  // namespace nv
