#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/fishing/InGameStates.h"

namespace nv {

// Sends sparks from the rod's tip down the line, one for each cheer of the fight.
class TwinkleObject : public Component {
public:
    void Init() { CreateTwinkleEffect(); }

    // Does nothing while all are under way.
    void StartTwinkleEffect(FIGHTING_MSG eMsg);
    void UpdateAfterLine();  // for the line, once it has its shape
    void DisableTwinkleEffect(int nIdx);
    void DisableTwinkleEffectAll();

    Color GetLineColor(int idx) const;  // the line's, yellower for a later spark

private:
    static constexpr int m_iMaxCnt = 5;

    struct TWINKLE_EFFECT {
        bool m_bAlive = false;
        bool m_bScaleUp = false;
        bool m_bScaleDown = false;  // its one pulse is not over
        bool m_bAlphaDown = false;  // it has reached the end of the line
        float m_fScaleMax = 0;
        Ref<Node> m_go;
    };

    void CreateTwinkleEffect();
    static void ResetTwinkleEffect(TWINKLE_EFFECT& twinkle, FIGHTING_MSG eMsg);
    static void Pulse(TWINKLE_EFFECT& twinkle);
    static void Travel(TWINKLE_EFFECT& twinkle);

    std::array<TWINKLE_EFFECT, m_iMaxCnt> m_TwinkleEffect;
};

}  // namespace nv
