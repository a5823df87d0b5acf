#pragma once

#include <string>

#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/aquarium/widgets/View_FishValue.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// Growth as a bar, along which the fish's present worth travels. Its host feeds it.
class View_FishProgress : public IViewInner {
public:
    // Ignored once it has shown 100.
    void UpdateIt(int nPro, bool bCash, int nTotalMoney, int nCurMoney, std::string strTime);

protected:
    Slot<View_FishValue> m_current{this, "View_FishValue_Cur"};
    const char* m_grownKey = "_HaveGrowUp";

private:
    Slot<View_FishValue> m_grown{this, "View_FishValue_Max"};
    Slot<ProgressBar> m_bar{this, "bar"};
    Slot<Label> m_time{this, "time"};

    bool m_atMaximum = false;
};

// The same, following the first fish of the tank being viewed by itself.
class ViewInner_GrowthSlider : public View_FishProgress {
public:
    ViewInner_GrowthSlider() { m_grownKey = "_GrowthMax"; }

private:
    void OnUpdate() override;
};

}  // namespace nv
