#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Tells the player that their gold has run out or their bag is full, and leads to the remedy.
class ViewTiny_CommonWarning : public IView_Tiny {
public:
    enum class CWEnum { Nil, BuyGold, BagFull, Expend };

    static inline Ref<ViewTiny_CommonWarning> Instance;  // the one created last

    void Initialize(CWEnum state);  // and opens it
    void SetTitleAndDesc(std::string_view titleKey, std::string_view descKey);
    void SetOneBtn(bool isOne);
    void Show();

    void In() override;
    void Out() override;
    void OnTinyEscape() override;

    Action m_actDefultHide;  // as it closes

private:
    void OnCreate() override;
    void GoBuyGold();
    void GoBuyBagSlot();
    void GoBag();

    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Label> m_lblDesc{this, "m_lblDesc"};
    Slot<OnclickEnhance> btnA{this, "btnA"};
    Slot<OnclickEnhance> btnB{this, "btnB"};
    Slot<OnclickEnhance> btnC{this, "btnC"};
    Slot<OnclickEnhance> btnClose{this, "btnClose"};
};

}  // namespace nv
