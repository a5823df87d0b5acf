#pragma once

#include "engine/scene/Component.h"

namespace nv {

enum class SCENEType { UI_Main, UI_InGame, UI_Chest, View_AquariumTop };

// Switches between the game's scenes, and holds the nodes under which windows live.
class UISceneManager : public Component {
public:
    static Ref<UISceneManager> Instance();
    static Ref<Node> IViewTiny();  // the parent of popups

    void ChangeScene(SCENEType target);
};

}  // namespace nv
