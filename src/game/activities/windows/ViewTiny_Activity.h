#pragma once

#include "engine/core/Callback.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Grid;
class Label;
class OnclickEnhance;
class ScrollView;

// The list of running events, one cell for each that the board announced. It is destroyed when it closes
// and built again on the next opening.
class ViewTiny_Activity : public IView_Tiny {
public:
    static constexpr float lastanimpos = -325;

    void Show(bool isopenfromcallboard);
    void In() override;
    void Close();
    void SimpleClose();
    void OnTinyEscape() override { Close(); }

    // Places the cells from the fifth on below the first four.
    void InstantiateItem(bool isneedplayanim);

    Action m_actFromBoardClose;  // left by the board, run as the window closes

private:
    void OnCreate() override;
    void CreatItemList();

    Slot<Grid> grid{this, "grid"};
    Slot<Node> NoActivityLb{this, "NoActivityLb"};
    Slot<OnclickEnhance> CloseBtn{this, "CloseBtn"};
    Slot<ScrollView> m_mainScrollView{this, "m_mainScrollView"};
    Slot<Label> m_sprTitle{this, "m_sprTitle"};

    float grid_height = 0;
    bool isopenfromcallboard_ = false;
};

}  // namespace nv
