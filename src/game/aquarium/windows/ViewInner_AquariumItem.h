#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

// The card of one tank. A tap offers a tank that is not owned, enters one that is, and on the tank being
// viewed fans out the buttons that expand it and make it the main tank.
class ViewInner_AquariumItem : public Component {
public:
    void Init(std::string tank);
    bool HasButtonsOut() const { return m_buttonsOut; }
    void PutButtonsBack();

private:
    void _ClickAquaBtn();
    void FanOutButtons();
    void _ClickExpandAqua();
    void _ClickSetMainAqua();

    Slot<ClickDad> m_btnAquaItem{this, "face"};
    Slot<OnclickEnhance> m_btnExpand{this, "expand"};
    Slot<OnclickEnhance> m_btnSetMain{this, "setMain"};
    Slot<Label> count{this, "count"};
    Slot<Node> m_price{this, "price"};
    Slot<Node> m_tmLock{this, "lock"};
    Slot<Node> MianSp{this, "main"};
    Slot<Node> checkBg{this, "viewed"};

    std::string m_strAquaID;
    Ref<Node> m_questMark;
    bool m_buttonsOut = false;
};

}  // namespace nv
