#pragma once

#include "engine/scene/Component.h"

namespace nv {

class IView_UI;

enum class SCENEType { UI_Main, UI_InGame, UI_Chest, View_AquariumTop };

// Switches between the game's scenes, holds the nodes under which windows live, and hands out the back key.
class UISceneManager : public Component {
public:
    static Ref<UISceneManager> Instance() { return _instance; }
    static Ref<Node> IViewScene() { return _instance->tmViewScene; }  // the parent of scene views
    static Ref<Node> IViewTiny() { return _instance->tmViewTiny; }    // of popups and inner panels

    // Returns at once. Input stays locked until the switch has ended, some frames later.
    void ChangeScene(SCENEType target);
    SCENEType GetPreScene() const { return m_PreSceneType; }

    static void ViewLock(bool lockIt);

    // Which scene is loaded; none of them during start-up.
    static bool IsInMain();
    static bool IsInGame();
    static bool IsInAqua();

    // Whether that large window is open.
    static bool IsTreasureChest();
    static bool IsBagOrStore();
    static bool IsChallenge();

    static constexpr SCENEType m_LastScene = SCENEType::UI_Main;
    static inline bool EscapeLock = false;  // the back key is ignored

    SCENEType m_CurrSceneType = SCENEType::UI_Main;
    SCENEType m_PreSceneType = SCENEType::UI_Main;  // catches up when a switch ends
    bool m_bRestoreAquaUI = false;

private:
    void OnCreate() override { _instance = this; }
    void OnUpdate() override;
    static void Escape();

    Routine GoGoGo(SCENEType target);
    Routine LeaveFor(SCENEType target);

    static inline Ref<UISceneManager> _instance;

    Slot<Node> tmViewScene{this, "tmViewScene"};
    Slot<Node> tmViewTiny{this, "tmViewTiny"};
    Ref<IView_UI> m_currUI;  // none in the aquarium
};

}  // namespace nv
