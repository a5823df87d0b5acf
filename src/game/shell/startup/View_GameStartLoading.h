#pragma once

#include <string>

#include "game/shell/startup/TitleScreen.h"

namespace nv {

// The first loading screen, part of the boot scene. The first view to appear destroys its node.
class View_GameStartLoading : public TitleScreen {
public:
    static inline Ref<View_GameStartLoading> Instance;

    void InitSize();
    void UpdateProgress_GameLoad(float f);

    // For the download of resources.
    void Begin_ResourcesLoad(bool fromLocal);
    void UpdateProgress_ResourcesLoad(float f) { SetPercent(f); }

    // Says why start-up has stopped. There may be no texts to look up.
    void ShowFault(std::string cause);

private:
    void OnCreate() override { Instance = this; }

    Slot<Node> m_texLogo{this, "m_texLogo"};
};

}  // namespace nv
