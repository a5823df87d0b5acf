#pragma once

#include <string>

#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/framework/IViewItem.h"

namespace nv {

class Label;

// The large cell of a gift pack, for its rod, its reel and its other main items.
class ViewTiny_FailChestItem : public IViewItem {
public:
    // With `bShowDamageSp` a rod or reel shows m_lblDamageNum: its own damage with `bAutoGet`, else what the
    // caller has written there. `specialShow` presents a rod as upgraded.
    void Init(const std::string& name, const StoreBaseItem& item, bool bShowDamageSp, bool showCount,
              bool specialShow, bool bAutoGet);

    Slot<Label> m_lblDamageNum{this, "m_lblDamageNum"};
    Slot<Label> desc2Lable{this, "desc2Lable"};  // the amount, or the number of extra attributes

private:
    Slot<ViewItem_CommonItem> m_face{this, "face"};
    Slot<Label> nameLabel{this, "nameLabel"};
    Slot<Label> m_specialUpgrade{this, "m_specialUpgrade"};
    Slots<Label> m_effects{this, "m_effects"};
    Slot<Node> m_lblDamage{this, "m_lblDamage"};
    Slot<Node> m_texFailedLight{this, "m_texFailedLight"};
};

}  // namespace nv
