#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

struct PayData;

// Offers the cheapest pack that holds the jewels which a purchase lacks. It is destroyed when it closes.
class ViewTiny_NotEnoughJewel : public IView_Tiny {
public:
    void Show(int count, Action action = {});  // `action` runs as it closes
    void Close(Action afterwards = {});

    void In() override;
    void OnTinyEscape() override { Close(); }

    Action m_actCloseDef;  // as it closes

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowPack();
    void ShowTimeLeft();
    void ReportCharging(int step) const;
    void Buy();
    void GoToStore();

    Slot<OnclickEnhance> m_btnReward{this, "m_btnReward"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnGoStore{this, "m_btnGoStore"};
    Slot<Node> m_goActivity{this, "m_goActivity"};
    Slot<Label> m_lblPrice{this, "m_lblPrice"};
    Slot<Label> m_lblCount{this, "m_lblCount"};
    Slot<Label> m_lblOld{this, "m_lblOld"};
    Slot<Label> m_lblTimer{this, "m_lblTimer"};
    Action actionOut;
    std::size_t m_tier = 0;  // counted from the cheapest
    std::string m_endTime;   // of the activity shown
    float timer = 1;
    bool m_isClosing = false;
};

}  // namespace nv
