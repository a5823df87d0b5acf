#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/QueueTiny.h"

namespace nv {

// Congratulates the player on a new level, shows what it brought, and opens the place that it unlocks.
// It waits its turn in the window queue, and is destroyed when it closes.
class ViewTiny_LevelUp : public IView_Tiny, public QueueTiny {
public:
    static inline Ref<ViewTiny_LevelUp> Instance;  // while one exists
    // The guide to the second place is running, and holds up the window queue.
    static inline bool qiangzhiyindao6 = false;

    // The picture of the place that opens at this level.
    static std::string SceneSpriteName(int level);
    static void JudgeOpenChallenge();

    // Also for a window that is waiting or open already, which then shows the whole jump.
    void Init(int oldLevel, int level);
    void specialIn();
    void CloseIt();

    Routine Act_QueueIn() override;
    void In() override;
    void Out() override;
    void OnTinyEscape() override { CloseIt(); }

    Action ActClose;

private:
    void OnCreate() override;
    void OnClose();
    void ShowGains();
    void ShowNewPlace();

    Slot<Node> m_sheet{this, "m_sheet"};
    Slot<Sprite> m_texMainBG{this, "m_texMainBG"};
    Slot<Node> m_goStageUp{this, "m_goStageUp"};
    Slot<OnclickEnhance> m_btnYes{this, "m_btnYes"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Label> m_lblLevelNum{this, "m_lblLevelNum"};
    Slot<Label> PullNum{this, "PullNum"};
    Slot<Label> pullAddNum{this, "pullAddNum"};
    Slot<Label> LineLengthNum{this, "LineLengthNum"};
    Slot<Label> LineLengthAddNum{this, "LineLengthAddNum"};
    Slot<Label> m_lblAddEnergy{this, "m_lblAddEnergy"};
    Slot<Label> m_lblAddJewel{this, "m_lblAddJewel"};
    Slot<Label> m_lblSceneName{this, "m_lblSceneName"};
    Slot<Sprite> m_sprScene{this, "m_sprScene"};
    int m_level = 0;
    int m_oldLevel = 0;
    bool m_isOpen = false;
};

}  // namespace nv
