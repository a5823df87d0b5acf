#pragma once

#include <string>

#include "engine/scene/Slot.h"
#include "engine/ui/Arrangement.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Lists the other tanks, to move the selected fish to one, or first to buy or expand it.
class ViewTiny_MoveToOther : public IView_Tiny {
public:
    ViewTiny_MoveToOther() { bDestroyOnClose = true; }

    void Show(int slot);
    void Out() override;
    void OnTinyEscape() override;

private:
    void AddRow(const std::string& tank);
    void MoveToOther(const std::string& tank);

    Slot<OnclickEnhance> btnClose{this, "close"};
    Slot<OnclickEnhance> Sure{this, "sure"};
    Slot<Grid> m_Grid{this, "grid"};

    int m_nID = 0;
};

}  // namespace nv
