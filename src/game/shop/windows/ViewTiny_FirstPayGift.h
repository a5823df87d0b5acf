#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Shows the state of the daily first-purchase reward. Its confirm button does nothing on this path, and
// nothing grants the reward yet. It is destroyed when it closes.
class ViewTiny_FirstPayGift : public IView_Tiny {
public:
    void Show(bool fromCallBoard);
    void Close();
    void OnTinyEscape() override { Close(); }
    void Out() override;

    // Grants the daily reward: two lines, and two each of three lures.
    void GiveGift();

    Action actOut;  // runs as the window goes out
    Action m_actFromBoardClose;
    static inline bool bFromCallBoard = false;

private:
    void OnCreate() override;
    void ShowState();

    Slot<OnclickEnhance> m_btnBuy{this, "m_btnBuy"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Sprite> m_btnSp{this, "m_btnSp"};
    Slot<Label> m_lblDesc{this, "m_lblDesc"};  // names the reward, counted from what GiveGift grants
    Slot<Node> m_objNomalIcon{this, "m_objNomalIcon"};
    Slot<Node> m_objOppoIcon{this, "m_objOppoIcon"};
    Slot<Node> m_btnParticle{this, "m_btnParticle"};
    bool m_isClosing = false;
};

}  // namespace nv
