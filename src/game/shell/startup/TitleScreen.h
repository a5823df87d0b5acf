#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace nv {

// What the first loading screen and the reload screen share: the title picture over a bar.
class TitleScreen : public Component {
public:
    void SetPercent(float f);

protected:
    void ShowProgress(float f);  // SetPercent, and the word for loading or for done
    void ShowVersion(std::string_view innerVersion);

    Slot<ProgressBar> m_sprProgressFore{this, "m_sprProgressFore"};
    Slot<Label> m_lblProgress{this, "m_lblProgress"};
    Slot<Label> m_lblDesc{this, "m_lblDesc"};
    Slot<Label> m_lblVersion{this, "m_lblVersion"};
};

}  // namespace nv
