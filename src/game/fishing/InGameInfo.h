#pragma once

namespace nv {

enum class GAME_MODE { Normal, Other };

// The flags of the fishing session.
class InGameInfo {
public:
    static bool IsNormalMode() { return m_eGameMode == GAME_MODE::Normal; }
    static GAME_MODE getGameMode() { return m_eGameMode; }

    static inline GAME_MODE m_eGameMode = GAME_MODE::Normal;
};

}  // namespace nv
