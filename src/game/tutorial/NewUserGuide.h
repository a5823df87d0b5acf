#pragma once

#include "engine/scene/Component.h"

namespace nv {

class OnclickEnhance;

// Two full-screen pages in place of the reel: how to cast, and how to fight. No scene holds one at present.
class NewUserGuide : public Component {
    enum class NewUserGuideState { First, End };

    void OnCreate() override;
    void ShowPage(NewUserGuideState state, std::string_view buttonKey);
    void OnButton();

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Node> m_txFirst{this, "guide_First"};
    Slot<Node> m_txEnd{this, "guide_End"};
    NewUserGuideState _state = NewUserGuideState::First;
};

}  // namespace nv
