#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Asks how to pay, and tells the opener: 0 cancelled, 1 Alipay, 2 WeChat. It closes whichever way it is
// answered. Nothing in the game opens it.
class ViewTiny_ChoicePay : public IView_Tiny {
public:
    enum Answer { Cancelled = 0, Alipay = 1, WeChat = 2 };

    void ShowIt(Callback<int> callback);
    void CloseIt();

    void In() override;
    void Out() override;
    void OnTinyEscape() override { Choose(Cancelled); }

    Callback<int> ActJudge;

private:
    void OnCreate() override;
    void Choose(int answer);

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnAlipay{this, "m_btnAlipay"};
    Slot<OnclickEnhance> m_btnWeixinPay{this, "m_btnWeixinPay"};
    Slots<Sprite> m_arrLocalizeSpr{this, "m_arrLocalizeSpr"};
};

}  // namespace nv
