#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// All about the selected fish, with its growth and worth counting live, and the buttons to sell or move it.
class ViewInner_InformaBar : public IViewInner {
public:
    void Show(int slot);

    // Days, hours, minutes and seconds, less the leading ones that are zero.
    static std::string TimeLeftText(int minutes, int seconds);

private:
    void OnCreate() override;
    void OnUpdate() override { SetMaxGrowthData(); }
    void SetMaxGrowthData();

    Slot<OnclickEnhance> SaleClick{this, "sell"};
    Slot<OnclickEnhance> MoveToClick{this, "move"};
    Slot<Label> nameLabel{this, "fishName"};
    Slot<Label> placeLabel{this, "place"};
    Slot<Label> dateLabel{this, "date"};
    Slot<Label> weightLabel{this, "weight"};
    Slot<Label> timeLabel{this, "time"};
    Slot<ProgressBar> m_growth{this, "growth"};
    Slot<Node> m_worth{this, "worth"};
    Slot<Node> m_grownWorth{this, "grownWorth"};
    Slot<Node> goldDouble{this, "double"};

    int m_nId = 0;
};

}  // namespace nv
