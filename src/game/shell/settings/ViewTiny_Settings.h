#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// What a slider of the window sets. The last two kinds have no slider.
enum class ToggleType { EffectType, SoundType, ViberType, SensorType };

// Finer control of sound than the profile window has: a switch and a volume each for music and effects,
// and vibration. No window opens it at present.
class ViewTiny_Settings : public IView_Tiny {
public:
    void Show();
    void _Close();

    void _SetBGMSound(bool bValue);
    void _SetEffSound(bool bValue);
    void _SetViber(bool bValue);

    // A slider moved to `fValue`, from 0 to 1. A volume that stays the same is not applied again.
    static void OnSliderVolChanged(float fValue, ToggleType eType);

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
    bool m_bVierOn = true;       // the vibration switch as shown
};

}  // namespace nv
