/*
 * Shows one fishing place and answers clicks on it. The owner sets the index and then calls
 * Refresh, which fills the slots and binds the button. From then on OnUpdate animates the card
 * while its place is open.
 */
#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Animation;
class ClickDad;
class Label;
class Picture;
class ProgressBar;
class Sprite;
class ViewTiny_Buy;
class ViewTiny_Common;
struct MapData;

// The card of one place in the place list. It is open, locked behind the place before it, or for sale.
class GoFishingBaseItem : public Component {
public:
    void Refresh();

    // Counted from 0. It must be set before the first Refresh, which finds the place by it.
    int m_iPlaceIndex = 0;
    Slot<ClickDad> m_btnGoScene{this, "m_btnGoScene"};

private:
    const MapData& Place() const;
    void InitializeOpen();
    void InitializeLock(bool bySceneOrJewel);
    void OnUpdate() override;
    void PlaySwimAnim();

    void _GoFishing();
    void _LimitByScene();
    void _LimitByJewel();
    void Buy();
    Routine UnLockAnim();

    Slot<Picture> m_btnMainBG{this, "m_btnMainBG"};
    Slot<Picture> m_texMark{this, "m_texMark"};
    Slot<Sprite> m_sprView{this, "m_sprView"};
    Slot<Node> m_goOpen{this, "m_goOpen"};
    Slot<Node> m_goLock{this, "m_goLock"};
    Slot<Label> m_lblPlaceName{this, "m_lblPlaceName"};
    Slot<Label> m_lblPlaceLvNum{this, "m_lblPlaceLvNum"};
    Slot<Label> m_lblBookPerNum{this, "m_lblBookPerNum"};
    Slot<ProgressBar> m_barBook{this, "m_barBook"};
    Slot<Label> m_lblLockDesc{this, "m_lblLockDesc"};
    Slot<Sprite> m_texLock{this, "m_texLock"};
    Slot<Animation> m_swimAnim{this, "m_swimAnim"};
    Slot<Sprite> m_texLockLight{this, "m_texLockLight"};
    Slot<Sprite> m_texMaxLight{this, "m_texMaxLight"};

    // The offer on screen. While it is held no second one opens, and Buy empties it.
    Ref<ViewTiny_Buy> m_viewLvLimit;
    Ref<ViewTiny_Common> m_viewPreOpenMap;
    // As of the last Refresh, so a purchase does not show until the next one.
    bool isUnLock = false;
    bool isMaxScene = false;  // the furthest open place
    // Seconds until the next swim clip. It runs down only while the place is open.
    float _fAllTimer = 0.3f;
};

}  // namespace nv
