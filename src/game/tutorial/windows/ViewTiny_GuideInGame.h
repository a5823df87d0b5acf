#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Shows a beginner, once, that the equipment's cells lead to the bag. The only way on is the cell it shows.
class ViewTiny_GuideInGame : public IView_Tiny {
public:
    void SetGo(Ref<Node> cell);  // shows a copy of the cell, in the cell's place
    void Show();
    void Close();

    void In() override;
    void Out() override;
    void OnTinyEscape() override {}

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void GoToBag();

    Slot<Node> m_spot{this, "spot"};
    Ref<Node> m_cell;
};

}  // namespace nv
