#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

// A floating badge that tells that the goods of a payment are on their way, its dots counting up.
class View_FloatWaiting : public Component {
public:
    static constexpr int kDepth = 290;
    static constexpr float kStep = 0.2f;

    void In();
    void Out();

    Action ActJudge;                                      // its tap
    Slot<Node> m_tmCacheTarget{this, "m_tmCacheTarget"};  // where the waiting dialog flies to

private:
    void OnCreate() override;
    void OnUpdate() override;

    Slot<Panel> m_panel{this, "m_panel"};
    Slot<OnclickEnhance> m_btn{this, "m_btn"};
    Slot<Label> m_lblDesc{this, "m_lblDesc"};
    std::string _strDefaultDesc;
    std::string _strCharPoint = ".";
    std::string _strPointCache;
    int _iPointCount = 5;
    int _iPointIdx = 0;
    float _fNextTime = kStep;
};

}  // namespace nv
