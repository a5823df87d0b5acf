#pragma once

#include <string>
#include <vector>

#include "game/fishing_ui/LitterPrize.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class IconItem;
class Label;
class OnclickEnhance;
class Picture;
class Sprite;

// Shows what was inside a piece of litter, one prize after another. The caller grants them.
class ViewTiny_FishingProp : public IView_Tiny {
public:
    static Ref<ViewTiny_FishingProp> Instance();

    void init(const std::string& propid, const std::vector<LitterPrize::Award>& awards);
    void Show();
    void Hide();
    void OnTinyEscape() override { Hide(); }

private:
    void OnCreate() override;
    Routine showPropAward();

    Slot<Picture> m_tPropShow{this, "m_tPropShow"};
    Slots<Sprite> icon{this, "icon"};  // the frames
    Slots<IconItem> m_icon{this, "m_icon"};
    Slots<Label> m_lNum{this, "m_lNum"};
    Slot<OnclickEnhance> m_SureBtn{this, "m_SureBtn"};
    Slot<OnclickEnhance> m_CloseBtn{this, "m_CloseBtn"};
};

}  // namespace nv
