#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

// The buttons for syncing through a social account. No window shows them, and they do nothing.
class ViewTiny_Sync : public Component {
    Slot<OnclickEnhance> m_btnQQ{this, "m_btnQQ"};
    Slot<OnclickEnhance> m_btnWeChat{this, "m_btnWeChat"};
    Slot<OnclickEnhance> m_btnWeiBo{this, "m_btnWeiBo"};
    Slot<Label> m_lblText{this, "m_lblText"};
};

NV_COMPONENT(ViewTiny_Sync);

}  // namespace nv
