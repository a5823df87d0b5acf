#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IconItem.h"

namespace nv {

// What EquipItem and DrugItem share: an icon in the frame of its grade, a count, and a tap for the owner.
class EquipSlotButton : public Component {
public:
    Action m_callBack;

    Slot<OnclickEnhance> m_btn{this, "m_btn"};
    Slot<IconItem> m_icon{this, "icon"};

protected:
    void OnCreate() override;
    // What has no effect in a challenge is grey there.
    void ShowIcon(const std::string& iconName, int star, bool unusedInChallenge);

    Slot<Sprite> m_star{this, "equipStar"};
    Slot<Label> m_duration{this, "duration"};

private:
    void OnTap() const;
};

}  // namespace nv
