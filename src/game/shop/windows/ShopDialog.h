#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/QueueTiny.h"

namespace nv {

// What the shop's questions have in common. They trade nothing and only report the button that was pressed;
// their opener trades, and closes them. Each is destroyed when it closes.
class ShopDialog : public IView_Tiny, public QueueTiny {
public:
    enum class ButtonType { UseCash, UseGold, Normal, Close };
    enum class BtnTypeWithGroup { OnlyGold, OnlyCash, Between };

    // The texts are keys, or texts that are ready to show.
    void SetTitleName(std::string_view text);
    void SetContentsText(std::string_view text);

    void Show();
    void SpecialIn();  // shows it when the window queue gets to it
    void CloseAct();

    Routine Act_QueueIn() override;
    void OnTinyEscape() override { CloseAct(); }

    Callback<ButtonType> ActJudge;

protected:
    static constexpr float kPairedButtonX = 110;

    void OnCreate() override;
    virtual void NotifyHide() = 0;
    // Reports a button that costs or gives something, and keeps a second tap out.
    void Accept(ButtonType button);

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnFalse{this, "m_btnFalse"};
    Slot<OnclickEnhance> m_btnBuyGold{this, "m_btnBuyGold"};

private:
    Slot<Label> m_textTitle{this, "m_textTitle"};
    Slot<Label> m_textContents{this, "m_textContents"};
    bool _bNotQuest = false;  // the next Show leaves the quests alone
    bool m_isClosing = false;
};

}  // namespace nv
