#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Finer control of sound than the profile window has: a switch and a volume each for music and effects,
// and vibration. No window opens it at present.
class ViewTiny_Settings : public IView_Tiny {
public:
    void Show();
    void _Close();

    void _SetBGMSound(bool bValue);
    void _SetEffSound(bool bValue);
    void _SetViber(bool bValue);

    // From 0 to 100.
    static void ChangeVolumeBGM(int nVolume);
    static void ChangeVolumeSFX(int nVolume);

private:
    void OnCreate() override;
    Routine Open();
    void Click() const;

    Slot<Toggle> m_togBGMSound{this, "m_togBGMSound"};
    Slot<Toggle> m_togEffectSound{this, "m_togEffectSound"};
    Slot<Slider> m_SliderBGMSound{this, "m_SliderBGMSound"};
    Slot<Slider> m_SliderEffectSound{this, "m_SliderEffectSound"};
    Slot<OnclickEnhance> m_clickViber{this, "m_clickViber"};
    Slot<Node> m_tmSprViberDir{this, "m_tmSprViberDir"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnYes{this, "m_btnYes"};
    bool m_bCheckSound = false;  // filling the controls in makes no sound
};

}  // namespace nv
