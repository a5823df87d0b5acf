#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Grid;
class ProgressBar;
class ScrollView;
class Sprite;

// Every achievement with its progress and its reward, under a bar for them all.
class ViewTiny_Achievement : public IView_Tiny {
public:
    static inline Ref<ViewTiny_Achievement> Instance;

    // Opens the window. The opener holds the input lock, which this releases.
    void InitUI();
    void Exit();
    void OnTinyEscape() override;

    bool bFromGameComeIn = true;  // whether it fades out when it closes
    Action m_actDefultIn;
    Action m_actDefultOut;

private:
    void OnCreate() override;
    void ShowItem();
    void _Out();

    Slot<Grid> m_Grid{this, "m_Grid"};
    Slot<ScrollView> m_ScrollView{this, "m_ScrollView"};
    Slot<Sprite> m_ScrollBar{this, "m_ScrollBar"};
    Slot<ProgressBar> m_sldAllAchvPercent{this, "m_sldAllAchvPercent"};
};

}  // namespace nv
