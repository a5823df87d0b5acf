#pragma once

#include "engine/scene/Component.h"

namespace nv {

enum class CASTING_SUCCESS_STATE { Normal, Great, Perfect, Retry };

// The meter that runs up and down before a cast. Where the player stops it decides how far the lure
// flies, and the cast's bonuses.
class SubCtrl_CastPower : public Component {
public:
    static constexpr int kTop = 10;

    void Begin(Action actEndJudge);
    // Stops the meter and starts the cast. A second stop of the same run is ignored.
    void EndJudge();
    void computeDrivingDist() const;
    void TutCtrlResume();

    bool IsRunning() const { return m_bRunning; }
    int Index() const { return _iIdx; }

    CASTING_SUCCESS_STATE State_Success = CASTING_SUCCESS_STATE::Normal;
    Slot<Node> m_MainGo{this, "m_MainGo"};

private:
    void OnUpdate() override;
    void RefreshNodes();
    void TutCtrlPause();

    static constexpr float m_fTimeInterval = 0.12f;

    Slots<Node> m_goArrPointNode{this, "m_goArrPointNode"};
    Action ActEndJudge;
    bool m_bRunning = false;
    bool _bReadyJudge = true;
    bool _bDirUp = true;
    int _iIdx = 0;
    float _fCalcuTime = 0;
    int MaxTime = 0;  // how often it reached the top during the cast lesson
};

}  // namespace nv
