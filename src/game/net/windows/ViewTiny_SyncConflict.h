#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class OnclickEnhance;
class SaveCard;

enum class PlayerWantData { Local, Cloud };

// Asks which save to keep when the local one and the cloud's differ. Only its two buttons close it.
class ViewTiny_SyncConflict : public IView_Tiny {
public:
    void Show();

    // Acts on the player's choice, and closes this window if it is open.
    static void Keep(PlayerWantData choice);

    void OnTinyEscape() override {}
    // A window that opens meanwhile (a quest, a coupon's warning) waits under it.
    bool StaysOnTop() const override { return true; }

private:
    enum class PreferData { Local, Cloud, Both };  // the save with the higher level

    void OnCreate() override;
    void Choose(PlayerWantData choice);

    Slot<OnclickEnhance> m_btnKeepLocal{this, "m_btnKeepLocal"};
    Slot<OnclickEnhance> m_btnKeepCloud{this, "m_btnKeepCloud"};
    Slot<SaveCard> m_cardLocal{this, "m_cardLocal"};
    Slot<SaveCard> m_cardCloud{this, "m_cardCloud"};

    PreferData m_prefer = PreferData::Cloud;
};

}  // namespace nv
