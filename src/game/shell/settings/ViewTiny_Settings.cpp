/*
 * Drives a window with a switch and a volume each for music and effects, and a vibration switch.
 * The controls call setters that write to UserInfo or OptionInfo and, for music and effects during
 * a game, pass the change on to the fishing sound. Show runs the same setters with the stored
 * values to draw the switches, with m_bCheckSound off until Open has waited two frames.
 */
#include "game/shell/settings/ViewTiny_Settings.h"

#include "game/fishing/InGameCoreCtrl.h"
#include "game/player/OptionInfo.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_Etc.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kKnobLockSeconds = 0.2f;
constexpr float kKnobReach = 76;
constexpr float kFullVolume = 100;

// Does nothing outside a game or without a player; the setting is then only stored.
void AdjustFishingSound(void (VoiceCtrl_Etc::*adjust)(SCENE_PROC)) {
    const Ref<VoiceCtrl_Etc> player = VoiceCtrl_Etc::Instance();
    if (UISceneManager::IsInGame() && player) (*player.*adjust)(SCENE_PROC::InGame);
}

}  // namespace

NV_COMPONENT(ViewTiny_Settings);

void ViewTiny_Settings::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_SliderBGMSound->onChange.Set([](float value) { OnSliderVolChanged(value, ToggleType::SoundType); });
    m_SliderEffectSound->onChange.Set([](float value) { OnSliderVolChanged(value, ToggleType::EffectType); });
    for (Event<bool>* change : {&m_togBGMSound->onChange, &m_togEffectSound->onChange})
        change->Add(this, &ViewTiny_Settings::Click);
    // The sliders click on release, not on each change, so a drag makes one sound.
    for (Event<>* act :
         {&m_SliderBGMSound->onRelease, &m_SliderEffectSound->onRelease, &m_clickViber->onClick})
        act->Add(this, &ViewTiny_Settings::Click);
    m_togBGMSound->onChange.Add(this, &ViewTiny_Settings::_SetBGMSound);
    m_togEffectSound->onChange.Add(this, &ViewTiny_Settings::_SetEffSound);
    m_clickViber->onClick.Add(this, [this] {
        ViewMask::LockSecond(kKnobLockSeconds);
        _SetViber(!m_bVierOn);
    });
    m_btnClose->onClick.Set(this, &ViewTiny_Settings::_Close);
    m_btnYes->onClick.Set(this, &ViewTiny_Settings::_Close);
}

void ViewTiny_Settings::Show() {
    m_bCheckSound = false;
    // The first two calls pass back the stored values, so the setters draw the toggles and return
    // before touching the sound.
    _SetBGMSound(UserInfo::SetData().m_bBgMusic);
    _SetEffSound(UserInfo::SetData().m_bEffect);
    _SetViber(UserInfo::SetData().m_bVIB);
    m_SliderBGMSound->SetValue(static_cast<float>(OptionInfo::nVolumeBGM()) / kFullVolume);
    m_SliderEffectSound->SetValue(static_cast<float>(OptionInfo::nVolumeSFX()) / kFullVolume);
    GetNode().SetActive(true);
    PreStart::GoCoroutine(Open());
}

Routine ViewTiny_Settings::Open() {
    co_await NextFrame();
    co_await NextFrame();
    // The routine is not started on this window, which may be gone after the two frames.
    if (!IsAlive()) co_return;
    InOver(kOpenSeconds);
    m_bCheckSound = true;
}

void ViewTiny_Settings::_Close() {
    Click();
    Out();
}

void ViewTiny_Settings::Click() const {
    if (m_bCheckSound) VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
}

void ViewTiny_Settings::_SetBGMSound(bool bValue) {
    m_togBGMSound->SetOn(bValue);
    // The exchange stores the new value and gives back the old, so a call with the value already
    // set ends here, after the toggle has been drawn.
    if (std::exchange(UserInfo::SetData().m_bBgMusic, bValue) == bValue) return;
    OptionInfo::ChangeVolumeBGMState(bValue);
    if (UISceneManager::IsInGame()) InGameCoreCtrl::Instance().PlayEnvirSound();
    AdjustFishingSound(&VoiceCtrl_Etc::AdjustBGMState);
}

void ViewTiny_Settings::_SetEffSound(bool bValue) {
    m_togEffectSound->SetOn(bValue);
    if (std::exchange(UserInfo::SetData().m_bEffect, bValue) == bValue) return;
    OptionInfo::ChangeVolumeSFXState(bValue);
    AdjustFishingSound(&VoiceCtrl_Etc::AdjustSFXState);
}

void ViewTiny_Settings::_SetViber(bool bValue) {
    m_bVierOn = bValue;
    // The knob stands left at -76 for on and right at 76 for off.
    m_tmSprViberDir->SetLocalX(bValue ? -kKnobReach : kKnobReach);
    UserInfo::SetData().m_bVIB = bValue;
}

void ViewTiny_Settings::OnSliderVolChanged(float fValue, ToggleType eType) {
    // Cuts to whole steps: 0.756 gives 75, and moves within one step change nothing.
    const int nVolume = TruncToInt(fValue * kFullVolume);
    if (eType == ToggleType::SoundType && nVolume != OptionInfo::nVolumeBGM()) ChangeVolumeBGM(nVolume);
    if (eType == ToggleType::EffectType && nVolume != OptionInfo::nVolumeSFX()) ChangeVolumeSFX(nVolume);
}

void ViewTiny_Settings::ChangeVolumeBGM(int nVolume) {
    // OptionInfo comes first, because the adjusting call is given only the scene and no volume.
    OptionInfo::ChangeVolumeBGM(nVolume);
    AdjustFishingSound(&VoiceCtrl_Etc::AdjustVolumeBGM);
}

void ViewTiny_Settings::ChangeVolumeSFX(int nVolume) {
    OptionInfo::ChangeVolumeSFX(nVolume);
    AdjustFishingSound(&VoiceCtrl_Etc::AdjustVolumeSFX);
}

}  // namespace nv
