/*
 * Runs a shop dialog from opening to closing. Show opens it directly, while SpecialIn puts it into
 * ViewQueue, whose entry Act_QueueIn calls Show a frame later. Accept passes the pressed button to
 * ActJudge and leaves closing to CloseAct.
 */
#include "game/shop/windows/ShopDialog.h"

#include <utility>

#include "game/foundation/WexoUtil.h"
#include "game/items/windows/ItemWindows.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/framework/ViewQueue.h"

namespace nv {

void ShopDialog::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
}

void ShopDialog::SetTitleName(std::string_view text) {
    WexoUtil::SetText(m_textTitle, text);
}

void ShopDialog::SetContentsText(std::string_view text) {
    WexoUtil::SetText(m_textContents, text);
}

void ShopDialog::Show() {
    // The flag from SpecialIn counts for one showing: that one skips the quest refresh, and the
    // next does it again.
    if (!std::exchange(_bNotQuest, false))
        SetOnceAct_BringIn([] { RenwuSystemManager::Instance().Refresh_ItemBuy(); });
    ViewEffectCtrl::Show_TinyA1(this);
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void ShopDialog::SpecialIn() {
    _bNotQuest = true;
    ViewQueue::Add(this);
}

Routine ShopDialog::Act_QueueIn() {
    // The dialog may be destroyed during the frame's wait, so it is checked before use.
    const Ref<ShopDialog> self = this;
    co_await NextFrame();
    if (self) Show();
}

void ShopDialog::CloseAct() {
    // A second call must not leave the queue or play the effect again.
    if (std::exchange(m_isClosing, true)) return;
    ItemWindows::Play(UI_SOUND::PublicOut);
    NotifyHide();
    Act_QueueOut();
    ViewEffectCtrl::Close_TinyA1(this);
}

void ShopDialog::Accept(ButtonType button) {
    constexpr float kLockSeconds = 0.3f;
    if (m_isClosing) return;
    // Blocks input for 0.3 seconds, so a quick second press does not reach ActJudge.
    ViewMask::LockSecond(kLockSeconds);
    ActJudge(button);
}

}  // namespace nv
