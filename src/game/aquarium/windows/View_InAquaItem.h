#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

// One place in the list of a tank's fish: empty, or a fish that a tap selects.
class View_InAquaItem : public Component {
public:
    void Init(int slot);
    void IsChecked(bool checked) { selectSp->SetActive(checked); }

private:
    void ItemClick();

    Slot<ClickDad> m_button{this, "fish"};
    Slot<Node> NullItem{this, "empty"};
    Slot<Label> nameLabel{this, "fishName"};
    Slot<Label> weightLabel{this, "weight"};
    Slot<Sprite> m_icon{this, "icon"};
    Slot<Sprite> gradeSprite{this, "grade"};
    Slot<Node> m_stars{this, "stars"};
    Slot<Node> maxSprite{this, "grown"};
    Slot<Node> selectSp{this, "selected"};

    int m_nID = -1;
};

}  // namespace nv
