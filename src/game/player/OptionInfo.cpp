/*
 * Keeps a volume and a switch each for music and effects. A volume set while its switch is off is
 * only stored, and reaches VoiceCtrl_UI when the switch is turned on.
 */
#include "game/player/OptionInfo.h"

#include "game/presentation/VoiceCtrl_UI.h"

namespace nv {

void OptionInfo::ChangeVolumeBGMState(bool on) {
    m_bBGM = on;
    VoiceCtrl_UI::Instance()->AdjustVolumeBGM(on ? m_iVolumeBGM : 0);
}

void OptionInfo::ChangeVolumeSFXState(bool on) {
    m_bSFX = on;
    VoiceCtrl_UI::Instance()->AdjustVolumeSFX(on ? m_iVolumeSFX : 0);
}

void OptionInfo::ChangeVolumeBGM(int volume) {
    m_iVolumeBGM = volume;
    if (m_bBGM) VoiceCtrl_UI::Instance()->AdjustVolumeBGM(volume);
}

void OptionInfo::ChangeVolumeSFX(int volume) {
    m_iVolumeSFX = volume;
    if (m_bSFX) VoiceCtrl_UI::Instance()->AdjustVolumeSFX(volume);
}

}  // namespace nv
