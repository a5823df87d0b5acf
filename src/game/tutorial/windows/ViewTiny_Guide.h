#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Label;
class OnclickEnhance;
class Widget;

// A guide of five pictures, of which it shows the last two. Nothing opens it at present.
class ViewTiny_Guide : public IView_Tiny {
public:
    void ShowIt();
    void GuideNext();
    void CloseIt();
    void In() override;
    void OnTinyEscape() override;

private:
    static constexpr int kFirstShownPage = 3;

    void OnCreate() override;
    void ShowProgress();
    void CaptionButton();

    Slots<Widget> m_arrGoPage{this, "m_arrGoPage"};
    Slot<Label> m_lblProgress{this, "m_lblProgress"};
    Slot<OnclickEnhance> m_btnIsee{this, "m_btnIsee"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    int _iPageIdx = kFirstShownPage;
};

}  // namespace nv
