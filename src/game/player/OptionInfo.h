#pragma once

namespace nv {

// The volumes of music and effects, from 0 to 100, and whether each is on. They last for one run; the
// switches that are saved are SettingData's.
class OptionInfo {
public:
    static int nVolumeBGM() { return m_iVolumeBGM; }
    static int nVolumeSFX() { return m_iVolumeSFX; }

    static void ChangeVolumeBGMState(bool on);
    static void ChangeVolumeSFXState(bool on);
    static void ChangeVolumeBGM(int volume);
    static void ChangeVolumeSFX(int volume);

    static inline bool m_bBGM = true;
    static inline bool m_bSFX = true;

private:
    static inline int m_iVolumeBGM = 100;
    static inline int m_iVolumeSFX = 100;
};

}  // namespace nv
