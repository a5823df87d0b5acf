// The cards of the chest: one prize on the turning ring of the chest window, and one prize of the reward
// show.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ItemStar.h"
#include "game/shell/framework/IconItem.h"

namespace nv {

class Animation;

// An item's picture, stars and grade frame.
class ChestItemParent : public Component {
public:
    void Initialize_P(const StoreBaseItem& data, const Action& act = {});
    const StoreBaseItem& Data() const { return m_data; }

protected:
    StoreBaseItem m_data;
    Slot<IconItem> m_iiIcon{this, "icon"};
    Slot<ItemStar> m_isStar{this, "stars"};
    Slot<Sprite> m_sprIconBG{this, "quality"};
};

// A prize on the ring: lights up while it passes the front, and flashes and lifts off when a draw starts.
class ChestItemGoBase : public ChestItemParent {
public:
    static constexpr float kDimmed = 0.6f;

    void InitDesc();
    void AlphaShowTime();  // a draw starts
    void DoMove();         // half a second later
    void AlphaHideTime();  // the ring is shown again
    void Depth(int depth);
    // The card passes the front markers of the ring: the first lights it, the second dims it.
    void EnterFront();
    void LeaveFront();
    void ShowLit();  // at once, for the cards that stand in front when the ring is filled

    float CardAlpha() const { return m_widget->Alpha(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Slot<Sprite> m_texAlpha{this, "flash"};
    Slot<Label> m_lblDesc{this, "desc"};
    Slot<Sprite> m_sprDescBG{this, "descBg"};
    Slot<Sprite> m_widget{this, "card"};
    bool _texAlphaShow = false;
    bool _texDoMove = false;
    bool _up = false;
    bool _down = false;
};

// A prize of the reward show, which turns over with the light of its grade.
class ChestRewardItem : public ChestItemParent {
public:
    static constexpr const char* kRevealClip = "NewChestRewardAnim";

    void InitNameAndDur(const StoreBaseItem& data, int num);
    Ref<Animation> Anim() const { return m_anim; }

private:
    Slot<Label> m_lblDurable{this, "count"};
    Slot<Label> m_lblName{this, "itemName"};
    Slot<Animation> m_anim{this, "."};
    Slot<Sprite> m_texLight1{this, "light1"};
    Slot<Sprite> m_texLight2{this, "light2"};
    Slot<Sprite> m_texLight3{this, "light3"};
};

}  // namespace nv
