#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The banner that slides in when an achievement is reached, and is gone a second later.
class UI_PopupAchievement : public IView_Tiny {
public:
    // The banner that is showing, or a new one. Empty while there is no interface.
    static Ref<UI_PopupAchievement> GetInstance();

    void Init(std::string_view text);
    void Show();

private:
    void OnCreate() override;
    Routine CloseSoon();

    Slot<Label> m_objText{this, "ContentLabel"};
    Slot<Label> m_lblFinish{this, "FinishLabel"};
};

}  // namespace nv
