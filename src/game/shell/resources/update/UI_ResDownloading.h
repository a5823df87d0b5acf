#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Shows how far a download of resources has come.
class UI_ResDownloading : public IView_Tiny {
public:
    void SetPercent(int nPercent);

private:
    Slot<ProgressBar> m_objProgress{this, "progress"};
    Slot<Label> m_objTextLabel{this, "m_objTextLabel"};
};

}  // namespace nv
