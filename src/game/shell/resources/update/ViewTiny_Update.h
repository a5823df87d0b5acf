#pragma once

#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

// "Break" is a failure of the network, and "Force" leaves no way past the update.
enum class UpdateMode {
    Wlan,
    Wlan_Break,
    Wlan_Break_Force,
    Non_Wlan,
    Non_Wlan_Break,
    Non_Wlan_Force,
    Non_Wlan_Break_Force
};

// Tells the player of a new version or a network failure, over the first loading screen.
class ViewTiny_Update : public Component {
public:
    static Ref<ViewTiny_Update> Instance();  // makes it, if need be

    // `allSize` is in kilobytes. `actG` hears whether to update, after the dialog has hidden itself.
    void Show(Callback<bool> actG, UpdateMode um, int allSize);

private:
    void OnCreate() override;
    void Answer(bool update);

    static inline Ref<ViewTiny_Update> _instance;

    Slot<OnclickEnhance> m_btnCancelUpdate{this, "m_btnCancelUpdate"};
    Slot<OnclickEnhance> m_btnCancelUpdate_Small{this, "m_btnCancelUpdate_Small"};
    Slot<OnclickEnhance> m_btnOkUpdate{this, "m_btnOkUpdate"};
    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
    Slot<OnclickEnhance> m_btnRetry{this, "m_btnRetry"};
    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Node> m_lblAdvice{this, "m_lblAdvice"};
    Slot<Node> m_tmBgBig{this, "m_tmBgBig"};
    Slot<Node> m_tmBgSmall{this, "m_tmBgSmall"};
    Callback<bool> _actG;
};

}  // namespace nv
