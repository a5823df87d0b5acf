#pragma once

#include "game/shell/framework/IViewInner.h"

namespace nv {

class AdditionalItem;
class Animation;
class Label;
class Sprite;

// Shows for a few seconds how good a cast was, and what it and the equipment add to the fish to come.
// Every cast gets a new one: SingleView<ViewInner_Additional>::New()->Go(grade, {}).
class ViewInner_Additional : public IViewInner {
public:
    // `castAddState` is 1 for a poor cast, 2 for a nice one and 3 for a perfect one.
    void Go(int castAddState, Action actEnd = {});

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowBonuses();
    Routine _Go(Action actEnd);
    void EndLessonPause();

    static constexpr int origianlframe = 120;

    Slot<Sprite> m_sprCastAddState{this, "m_sprCastAddState"};
    Slot<Label> m_lblCastAddState{this, "m_lblCastAddState"};
    Slot<Label> m_lblBaseWeight{this, "m_lblBaseWeight"};
    Slot<Label> m_lblBaseRare{this, "m_lblBaseRare"};
    Slot<AdditionalItem> m_AdjustItem{this, "m_AdjustItem"};
    Slot<AdditionalItem> m_RodItem{this, "m_RodItem"};    // rod and reel
    Slot<AdditionalItem> m_ReelItem{this, "m_ReelItem"};  // the lure
    Slot<AdditionalItem> m_DrugItem{this, "m_DrugItem"};
    Slot<Animation> m_animAll{this, "m_animAll"};

    bool openTut = false;  // the game stands still for the lesson
    int frame = origianlframe;
};

}  // namespace nv
