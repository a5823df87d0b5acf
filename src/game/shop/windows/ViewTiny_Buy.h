#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class OnclickEnhance;
class Sprite;

// Offers to open a fishing place before its level. The opener sets the texts, runs the trade and closes it.
class ViewTiny_Buy : public IView_Tiny {
public:
    // The price is in gold unless that is 0. `level` is the place's own, and chooses the picture.
    void Init(int iGold, int iCash, int level);
    void Show();
    void Close();
    void OnTinyEscape() override { Close(); }

    static std::string SceneSpriteName(int level);

    Action ActClose;
    Callback<Ref<ViewTiny_Buy>> ActJudge;

    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Label> m_lblContent{this, "m_lblContent"};

private:
    void OnCreate() override;

    Slot<Label> m_lblBtnBuyPrice{this, "m_lblBtnBuyPrice"};
    Slot<Sprite> m_sprBtnBuyIcon{this, "m_sprBtnBuyIcon"};
    Slot<Sprite> m_sprScene{this, "m_sprScene"};
    Slot<OnclickEnhance> m_btnBuy{this, "m_btnBuy"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
};

}  // namespace nv
