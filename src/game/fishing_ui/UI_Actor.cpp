/*
 * Turns the announced phases of a fishing session into calls on the effects controller and the
 * combo messages. Init has to run before a phase can be heard: it fetches both controllers and
 * subscribes the handler, which stores the phase and then switches on it.
 */
#include "game/fishing_ui/UI_Actor.h"

#include "engine/core/Log.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_InGame_SomeEffectCtrl.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/fishing_ui/gauges/SubCtrl_Combo.h"

namespace nv {

NV_COMPONENT(UI_Actor);

// Creates nothing: until OnCreate has run, the caller gets an empty Ref and an error in the log.
Ref<UI_Actor> UI_Actor::Instance() {
    if (!_instance) Log::Error("演员尚未就绪,少侠别闹！");
    return _instance;
}

void UI_Actor::Init() {
    m_SomeEffectCtrl = InGameUICtrl::GetCtrl_SomeEffect();
    m_ComboCtrl = InGameUICtrl::InGameFighting()->combo;
    // Dropping the old subscription first keeps a repeated Init from having one event handled
    // twice.
    m_subInGameMain.Unsubscribe();
    m_subInGameMain =
        EventManager::Subscribe(UIEvent_Actor::INGAME_MAIN, Bind(this, &UI_Actor::OnUIEvent_InGameMain));
}

void UI_Actor::OnUIEvent_InGameMain(const EventArgs& args) {
    m_State_InGame = args.Get<UI_STATE_INGAME>(0);
    switch (m_State_InGame) {
        case UI_STATE_INGAME::Idle:
        case UI_STATE_INGAME::Retry:
            m_SomeEffectCtrl->Idle();
            m_ComboCtrl->Idle();
            break;
        case UI_STATE_INGAME::Hooking: m_SomeEffectCtrl->Action_Popup_FishStrike(); break;
        case UI_STATE_INGAME::Success:
        case UI_STATE_INGAME::Fail:
            m_ComboCtrl->InActive();
            m_SomeEffectCtrl->InActive();
            break;
        default: break;
    }
}

}  // namespace nv
