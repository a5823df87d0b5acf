#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Panel.h"

namespace nv {

// The base of every window: how it is brought in and dismissed, and the events around both.
// Windows derive from IView_UI (a scene's main view), IView_Tiny (a popup) or IViewInner (a panel
// within or over another). One that overrides OnCreate calls its base's.
class IView : public Component {
public:
    virtual void In() {}
    virtual void Out() {}

    // Parks the window out of sight under a parent; an empty one means its kind's own layer.
    virtual void SetParent(Ref<Node> parent = nullptr) = 0;

    void BringIn();
    void DisMiss();        // deactivates, or destroys if bDestroyOnClose
    void DisMissUsePos();  // parks the window, which stays active
    void Suicide() { GetNode().Destroy(); }

    // Each runs after the next bring-in or dismissal only, and replaces one set earlier.
    void SetOnceAct_BringIn(Action act) { _actOnceBringInAfter = std::move(act); }
    void SetOnceAct_DisMissAfter(Action act) { _actOnceDisMissAfter = std::move(act); }

    // Fully shown: a window in mid-animation is not running.
    bool Running() const;
    bool RunningByActive() const { return GetNode().IsActiveInTree(); }
    bool RunningByPosition() const { return GetNode().LocalPosition() == kZero; }
    bool RunningByScale() const { return GetNode().LocalScale().x == 1; }
    bool RunningByAlpha() const { return !mPanel || mPanel->Alpha() > 0; }

    Ref<Panel> GetPanel() const { return mPanel; }
    bool CheckBgCollider() const { return static_cast<bool>(mBgCollider); }

    Event<> _evtBringInBefore;
    Event<> _evtBringInAfter;
    Event<> _evtDisMissBefore;
    Event<> _evtDisMissAfter;

    bool bDestroyOnClose = false;

    // Scene views and popups without such a child use the panel on their own node.
    OptionalSlot<Panel> mPanel{this, "./Panel"};
    // Catches the taps beside the window. A popup that has one gets the grey background.
    OptionalSlot<Node> mBgCollider{this, "Panel/bgCollider"};

protected:
    void OnCreate() override;

    void ActInBefore() { _evtBringInBefore(); }
    void ActInAfter();
    void ActOutBefore() { _evtDisMissBefore(); }
    void ActOutAfter();

    void Park(Ref<Node> parent, Vec3 position);
    void SetPanelDepth(int depth);

private:
    Action _actOnceBringInAfter;
    Action _actOnceDisMissAfter;
};

}  // namespace nv
