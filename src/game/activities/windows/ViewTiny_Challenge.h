#pragma once

#include <array>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The hint that the map has a second page: a hand that taps and swipes along a line.
class PageTurnHandScript : public Component {
public:
    Routine PageTurnHandAnim();
    bool canRunIEn = false;

private:
    Slot<Sprite> Line{this, "Line"};
    Slot<Node> Hand{this, "Hand"};
};

// The sky of the map, which drifts for ever.
class ChallengeMapObject : public Component {
public:
    float speed = 0.03f;

private:
    void OnUpdate() override;
    Slot<Node> m_tSky{this, "m_tSky"};
};

// The map of the ten challenge chapters on two pages of five: which are locked, open, waiting for their
// reward or their reset, a hand at the current one, and the way into each chapter's window.
class ViewTiny_Challenge : public IView_Tiny {
public:
    static constexpr int kChapters = 10;

    void In() override;
    void Out() override;
    void OnTinyEscape() override;
    void InitTopInfo();
    Routine _InChallengeBtnCtrl();
    void Exit();

    void _InitAllBtnState();
    void _BtnAnim();
    void _GoChallengeGameScene(int index);
    void ChallengeMarkNew();
    // The fishing scene's way back after a chapter's last fish: the current chapter's window again.
    void ClickCurrentChapter();

    void OnDrogSphere(Vec2 delta);
    void OnDragOver();
    int Page() const;  // 1 or 2, by where the map stands

    int m_iChanllengPlace = 0;  // the chapter tapped last
    Slots<ClickDad> m_arrChallengePlaces{this, "m_arrChallengePlaces"};
    Slot<Node> m_tranHand{this, "m_tranHand"};
    Slot<PageTurnHandScript> m_PageTurnHand{this, "m_PageTurnHand"};

private:
    void OnCreate() override;
    void _FitChallenge();
    void _Language();
    void _LocalizePic();
    void _ShowPanelInAnima(bool in);
    void ShowPage(int page);
    Routine _ienCurrBtnAnim();
    Routine _ienCrossBtnAnim();
    Routine ExitRoutine();

    Slots<Sprite> m_arrAllAngle{this, "m_arrAllAngle"};
    Slots<Sprite> m_arrSign{this, "m_arrSign"};
    Slots<Sprite> m_sprArrTitle{this, "m_sprArrTitle"};
    Slot<Node> m_pages{this, "m_pages"};

    Ref<Node> currBtn;
    std::vector<Ref<Node>> passBtn;
    Vec3 m_objVecPos{};
    float disCnt = 0;
    RoutineHandle m_pulse;
    RoutineHandle m_breath;
};

}  // namespace nv
