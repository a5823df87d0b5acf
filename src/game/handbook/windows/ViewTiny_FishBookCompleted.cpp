/*
 * Shows a pop-up that takes its turn in ViewQueue: specialIn hides and queues it, Act_QueueIn
 * brings it in, and SpecialOut closes it and lets the queue go on.
 */
#include "game/handbook/windows/ViewTiny_FishBookCompleted.h"

#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewQueue.h"

namespace nv {

NV_COMPONENT(ViewTiny_FishBookCompleted);

void ViewTiny_FishBookCompleted::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    // Both buttons do the same; the delegate runs first, while the window is still open.
    const auto close = Bind(this, [this] {
        m_delegateClose();
        SpecialOut();
    });
    m_btnGoHandBook->onClick.Set(close);
    m_btnClose->onClick.Set(close);
}

void ViewTiny_FishBookCompleted::specialIn() {
    GetNode().SetActive(false);
    ViewQueue::Add(this);
}

Routine ViewTiny_FishBookCompleted::Act_QueueIn() {
    constexpr float kInSeconds = 0.55f;
    co_await NextFrame();
    if (!IsAlive()) {
        Act_QueueOut();  // the queue would wait for it for ever
        co_return;
    }
    GetNode().SetActive(true);
    // The buttons stay off during the entrance, so the window cannot be closed half-way in. The
    // callback that enables them is set before InOver starts the movement.
    EnableButtons(false);
    SetOnceAct_BringIn(Bind(this, &ViewTiny_FishBookCompleted::EnableButtons, true));
    InOver(kInSeconds);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::LevelUp);
}

void ViewTiny_FishBookCompleted::SpecialOut() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    Out();
    Act_QueueOut();
}

void ViewTiny_FishBookCompleted::EnableButtons(bool enabled) {
    m_btnGoHandBook->SetIsEnabled(enabled);
    m_btnClose->SetIsEnabled(enabled);
}

}  // namespace nv
