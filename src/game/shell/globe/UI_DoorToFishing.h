#pragma once

#include "engine/scene/Component.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

// The notice that a door is locked. It is no popup: it is only activated and deactivated.
class ViewTiny_DoorLock : public Component {
public:
    void In() { tm->SetActive(true); }
    void ClickOut() { tm->SetActive(false); }

private:
    void OnCreate() override;

    Slot<Node> tm{this, "tm"};
    Slot<OnclickEnhance> m_btnOut{this, "m_btnOut"};
};

// A door to the fishing places that a scene may hold ("UI/Common/UI_DoorToFishing"). It does not open.
class UI_DoorToFishing : public Component {
public:
    void ClickGo() { m_viewDoorLock->In(); }
    void GoBtnEnable(bool isEnable);

private:
    void OnCreate() override;

    Slot<OnclickEnhance> m_btnEnter{this, "m_btnEnter"};
    Slot<ViewTiny_DoorLock> m_viewDoorLock{this, "m_viewDoorLock"};
};

}  // namespace nv
