#pragma once

#include "engine/scene/Component.h"
#include "game/fishing/InGameStates.h"
#include "game/foundation/EventManager.h"

namespace nv {

class SubCtrl_Combo;
class UI_InGame_SomeEffectCtrl;

// Hears the session announce its phases, and resets or closes the effects and the fight's messages.
class UI_Actor : public Component {
public:
    static Ref<UI_Actor> Instance();

    void Init();

    UI_STATE_INGAME m_State_InGame = UI_STATE_INGAME::Idle;  // the last one announced

private:
    void OnCreate() override { _instance = this; }
    void OnDestroy() override { m_subInGameMain.Unsubscribe(); }
    void OnUIEvent_InGameMain(const EventArgs& args);

    static inline Ref<UI_Actor> _instance;

    Ref<UI_InGame_SomeEffectCtrl> m_SomeEffectCtrl;
    Ref<SubCtrl_Combo> m_ComboCtrl;
    ISubscriber m_subInGameMain;
};

}  // namespace nv
