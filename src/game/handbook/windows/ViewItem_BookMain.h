#pragma once

#include "game/shell/framework/IViewItem.h"

namespace nv {

class ClickDad;
class Label;
class ProgressBar;
class Sprite;
struct HandBookMainData;

// One book in the handbook's catalogue. It is dark while its place is locked, but opens all the same.
class ViewItem_BookMain : public IViewItem {
public:
    void Init(int index, const HandBookMainData& data);
    void SetProgressText(int iCompleteCount);
    void SetNewActive(bool bActive) { m_sprNew->SetActive(bActive); }

private:
    Slot<ClickDad> m_btnEnter{this, "m_btnEnter"};
    Slot<Sprite> m_sprCover{this, "m_sprCover"};
    Slot<Sprite> m_sprIcon{this, "m_sprIcon"};
    Slot<Node> m_sprBlackIcon{this, "m_sprBlackIcon"};
    Slot<Node> m_sprNew{this, "m_sprNew"};
    Slot<Label> m_lblName{this, "m_lblName"};
    Slot<Label> m_lblPerCent{this, "m_lblPerCent"};
    Slot<ProgressBar> m_spSilderAmount{this, "m_spSilderAmount"};

    int m_fishCount = 0;
};

}  // namespace nv
