#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Sprite;

// Counts three, two, one after a second's pause. If the session is waiting for a retry, the end of the
// count hooks the fish again. The template is UI/InGame/CountDown.
class ViewInGame_CountDown : public Component {
public:
    void StartCounting();
    void ResetIt();

private:
    enum class CountDown_STATE { Idle, Counting, EndCounting };

    void OnUpdate() override;
    void Counting();
    void EndCounting();
    void Reset();
    void UpdateTranslate();
    void UpdateAlphaDown();
    void UpdateScale();

    Slot<Sprite> m_SprCountDown{this, "m_SprCountDown"};
    CountDown_STATE m_eCountingState = CountDown_STATE::Idle;
    float m_fTimer = 0;  // since the last number
    int m_iCount = 0;    // the numbers shown so far
};

}  // namespace nv
