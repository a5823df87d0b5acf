#pragma once

#include "engine/scene/Component.h"

namespace nv {

enum class SCENEType { UI_Main, UI_InGame, UI_Chest, View_AquariumTop };

// Switches between the game's scenes, and holds the nodes under which windows live.
class UISceneManager : public Component {
public:
    static Ref<UISceneManager> Instance() { return _instance; }
    static Ref<Node> IViewScene() { return _instance->tmViewScene; }  // the parent of scene views
    static Ref<Node> IViewTiny() { return _instance->tmViewTiny; }    // of popups and inner panels

    void ChangeScene(SCENEType target);

private:
    void OnCreate() override { _instance = this; }

    static inline Ref<UISceneManager> _instance;

    Slot<Node> tmViewScene{this, "tmViewScene"};
    Slot<Node> tmViewTiny{this, "tmViewTiny"};
};

}  // namespace nv
