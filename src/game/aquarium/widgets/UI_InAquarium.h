#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// One place of the tank being viewed, in UI_InAquarium. Its tap goes to the host, for empty places too.
class UI_InAquariumItem : public Component {
public:
    void Init(int slot);
    void EnableChecked(bool bCheck);
    Callback<int> m_ItemClickCall;

private:
    void OnCreate() override;

    Slot<ClickDad> m_button{this, "Bg"};
    Slot<Node> m_item{this, "Item"};
    Slot<Node> m_nullItem{this, "NullItem"};
    Slot<Label> m_name{this, "NameLabel"};
    Slot<Label> m_length{this, "LengthLabel"};
    Slot<Node> m_max{this, "Max"};
    Slot<Node> m_selected{this, "SelBk"};

    int m_nID = -1;
    bool m_bGrown = false;
};

// A plainer list of the places of a tank than the drawer, for a host that decides what a tap does.
class UI_InAquarium : public IViewInner {
public:
    // The tank gives the number of places; what they hold is the tank being viewed.
    void Init(const std::string& strAquaID);
    void Show();
    // A tap on a place selects it when the callback agrees.
    void SetItemClickCall(std::function<bool(int)> callback) { m_itemClickCall = std::move(callback); }
    // The toggle tells whether the close button is now shown.
    void SetCloseBtnCall(Callback<bool> callback);
    void ShowCloseBtn(bool bShow);
    // Leaves the places as they are.
    void EnableItemCheck(int nCurSel);
    Vec2 GetSize() const;
    Vec2 GetPos() const;

private:
    void AddItemList();
    Routine ResetScroll();

    Slot<Grid> m_grid{this, "Grid"};
    Slot<ScrollView> m_scroll{this, "view"};
    Slot<Node> m_true{this, "True"};
    Slot<Node> m_false{this, "False"};
    Slot<OnclickEnhance> m_trueMark{this, "m_trueMark"};
    Slot<OnclickEnhance> m_falseMark{this, "m_falseMark"};
    Slot<Sprite> m_bgCollider{this, "bgCollider"};

    std::string m_strAquaID;
    std::function<bool(int)> m_itemClickCall;
};

}  // namespace nv
