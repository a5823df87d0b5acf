#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// One day cell of the daily calendar.
struct DailySignData {
    bool complete = false;
    std::string icon;  // the reward's item id
    int count = 0;     // before doubling
};

// The daily reward calendar: seven days a cycle, paid by DailySignIn. Its home button is not offered.
class ViewTiny_signIn : public IView_Tiny {
public:
    enum class BtnState { Confirm, Sign };

    void Open();
    void In() override;
    void Close();
    void OnTinyEscape() override { OnSign(); }
    void OnSign();

    BtnState State() const { return btnstate; }

private:
    void OnCreate() override;
    void ReadData();
    void SetDaily(int idx);
    void RotateLight();
    void SetBtnState(BtnState state);
    Routine SignToday(int idx);

    Slots<Node> m_arrSignItem{this, "m_arrSignItem"};
    Slots<Node> m_objDoubleSign{this, "m_objDoubleSign"};
    Slot<OnclickEnhance> m_btnSign{this, "m_btnSign"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Label> btnLabel{this, "btnLabel"};
    Slot<Node> m_tmLight{this, "m_tmLight"};
    Slot<Label> m_lblDes{this, "m_lblDes"};

    BtnState btnstate = BtnState::Sign;
    DateTime ServiceTime;
    std::vector<DailySignData> m_arrData;
    int m_today = 0;
};

}  // namespace nv
