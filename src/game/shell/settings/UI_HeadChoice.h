#pragma once

#include <string>

#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The popup in which the player picks one of the fifteen avatars.
class UI_HeadChoice : public IView_Tiny {
public:
    static Ref<UI_HeadChoice> Instance();
    // The picture of a head that a player may choose, such as "001".
    static std::string PictureOf(std::string_view avatar);

    void show();
    void Out() override;

    const std::string& m_strAvatarId() const { return m_chosenId; }  // empty until a cell is tapped

    Callback<Ref<UI_HeadChoice>> ActChoice;  // on confirming and on the close button

private:
    void OnCreate() override;
    void Select(Ref<Node> cell);
    void Leave(bool confirmed);

    Slot<Node> baseHead{this, "baseHead"};
    Slot<Node> m_tmHeadContainer{this, "m_tmHeadContainer"};
    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Node> m_sheet{this, "m_sheet"};  // all that is drawn
    Ref<Node> m_Selected;
    std::string m_chosenId;
};

}  // namespace nv
