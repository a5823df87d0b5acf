#pragma once

namespace nv {

enum class GAME_MODE { Normal, Other };

// The flags that the parts of a fishing session share.
class InGameInfo {
public:
    static bool IsNormalMode() { return m_eGameMode == GAME_MODE::Normal; }
    static GAME_MODE getGameMode() { return m_eGameMode; }
    // Takes the play mode of a fish roll. An unknown one changes nothing.
    static void SetGameMode(int nGameMode) {
        if (nGameMode == 0 || nGameMode == 2) m_eGameMode = GAME_MODE::Normal;
        if (nGameMode == 1) m_eGameMode = GAME_MODE::Other;
    }

    static inline bool m_bAllPause = false;
    static inline bool m_bUseDargOk = false;   // the drag skill has been used in this pull
    static inline bool m_bInDragTime = false;  // the rod is in its drag window
    static inline bool m_bUseStunOk = false;   // the stun skill has been fired and is not yet over
    static inline GAME_MODE m_eGameMode = GAME_MODE::Normal;
};

}  // namespace nv
