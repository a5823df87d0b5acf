#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/devtools/DevSwitch.h"

namespace nv {

inline const DevSwitch kBetaFishSwitch{"betafish",
                                       "The test panel's choice of the next fish, as a beta build heeds it"};

// A panel that lists the fish of the current place; the fish chosen there is forced as the fish of the
// next rolls, but only in a beta build, in the editor, or with the beta fish switch on.
class TestFishForTopBar : public Component {
public:
    static std::string GetFishId() { return _strCurrFishId; }
    static void GetID(int i) { newID = i; }
    static bool IsHeeded();  // the roll takes the choice

    void OnClick();
    Ref<Node> CreateItem(const std::string& fishId, int i);
    void SetCurrFishId(const std::string& fishId);

    static inline bool bEnhanceTestFishId = false;
    static inline std::string _strCurrFishId;
    static inline int newID = 0;

private:
    void OnCreate() override;

    Slot<Node> _goScollView{this, "_goScollView"};
    Slot<Node> _grid{this, "_grid"};
    Slot<Node> goBaseItem{this, "goBaseItem"};
    Slot<Label> _lblOpen{this, "_lblOpen"};
    Slot<Label> curr{this, "curr"};
};

}  // namespace nv
