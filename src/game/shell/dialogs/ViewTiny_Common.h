#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

// The common message and confirm dialog. Every use makes a new one, which is destroyed when it closes.
// No button closes it by itself; the opener's handlers do:
//
//   const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
//   dialog->ContentText("_Sell_Question");
//   dialog->ActJudge1 = [](Ref<ViewTiny_Common> self, bool yes) { ...; self->Hide(); };
//   dialog->Show();
class ViewTiny_Common : public IView_Tiny {
public:
    using Handler = Callback<Ref<ViewTiny_Common>>;

    static inline Ref<ViewTiny_Common> Instance;  // the one created last

    // Parked, with one button, until Show.
    static Ref<ViewTiny_Common> InstantiateIt();

    // A message box, opened at once. `disMissAfterOnce` runs when either of its buttons is pressed.
    template <class... Args>
    static Ref<ViewTiny_Common> InstantiateSimple(std::string_view text, Action disMissAfterOnce = {},
                                                  const Args&... para) {
        return OpenMessage(LocalizationFish::Get(text, para...), std::move(disMissAfterOnce));
    }

    static void FastType_NotEnoughGold(Action act = {});
    static void FastType_NotChestNum(Action act = {});
    static void FastType_NotEnoughCash(int count, Action act = {});

    void Show();
    void PauseShow();  // for when game time stands still; close it with Hide(true)
    void Hide(bool isPause = false);

    void In() override;
    void Out() override;
    void OnTinyEscape() override { Hide(m_isOverPause); }

    void BtnType(bool isOnce);  // m_btnA alone, or m_btnB beside it
    void TitleText(std::string_view key, bool isLocalize = true);
    void ContentText(std::string_view key, bool isLocalize = true);
    void Btn1Text(std::string_view key, bool bPrefect = true, bool isLocalize = true);
    void Btn2Text(std::string_view key, bool isLocalize = true);
    void AquaBtnLeftText(std::string_view key, bool isLocalize = true);
    void AquaBtnRightText(std::string_view key, bool bMakePerfect = true, bool isLocalize = true);
    void ShowBindPhoneReward() { m_RewardBindPhone->SetActive(true); }

    void Describe(Fields& fields) override { fields("isChallengeFishOpen", isChallengeFishOpen); }

    Callback<Ref<ViewTiny_Common>, bool> ActJudge1;  // true from m_btnA and m_btnAquaB, false from m_btnClose
    Handler ActJudge2;                               // m_btnB
    Handler ActAquaJudge;                            // m_btnAquaA
    Handler ActHide;                                 // as Hide begins
    Action m_actDefultHide;                          // once it has closed

    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Label> m_lblContent{this, "m_lblContent"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnA{this, "m_btnA"};
    Slot<OnclickEnhance> m_btnB{this, "m_btnB"};

    // A pair of choices, hidden until an opener shows them in place of m_btnA.
    Slot<OnclickEnhance> m_btnAquaA{this, "m_btnAquaA"};
    Slot<OnclickEnhance> m_btnAquaB{this, "m_btnAquaB"};

    bool isChallengeFishOpen = false;

private:
    static Ref<ViewTiny_Common> OpenMessage(std::string_view message, Action onAnswer);

    void OnCreate() override;
    Routine _Hide(bool isPause);

    Slot<Node> m_RewardBindPhone{this, "m_RewardBindPhone"};
    bool m_isOverPause = false;  // the game clock stands, so the usual fade would never end
    bool m_isHiding = false;
};

}  // namespace nv
