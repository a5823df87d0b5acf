#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/activities/ActivityItemData.h"

namespace nv {

class Label;
class OnclickOriginal;
class Picture;
class Sprite;

// One cell of the list of events: the event's name, picture and period, a mark while it has something for
// the player, and the way into the event's own window.
class ActivityItem : public Component {
public:
    void Init(ActivityItemData data, int index);

    // Hide and show the whole list while the event's window is up.
    void ClickItemDisableActivity();
    void ClickItemEnalbeActivity();

    const ActivityItemData& Data() const { return mydata; }
    bool IsMarked() const;
    // The key of an event's name in the game's texts; empty for an action that the list names nothing for.
    static std::string_view NameKey(ActivityAction action);

private:
    void OnClick();
    void RefreshMark();
    // Opens another feature's window; the list comes back when that window has gone.
    void OpenOver(class IView& window);

    Slot<Sprite> m_CompleteMark{this, "m_CompleteMark"};
    Slot<OnclickOriginal> ReturnToActivitySceneBtn{this, "ReturnToActivitySceneBtn"};
    Slot<Label> OverTimeLb{this, "OverTimeLb"};
    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Picture> m_Bg{this, "m_Bg"};
    Slot<Node> anim{this, "anim"};

    ActivityItemData mydata;
    bool iscanclick = false;
};

}  // namespace nv
