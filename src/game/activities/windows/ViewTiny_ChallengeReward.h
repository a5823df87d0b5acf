#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "game/player/GeneralProp.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// What a claimed chapter gave, one cell after another. The claim has paid it all already: confirming only
// sends the rewards flying to the purse and the bag. It is destroyed when it closes.
class ViewTiny_ChallengeReward : public IView_Tiny {
public:
    void Init(std::vector<GeneralProp> list);
    void OnJudge();
    void OnTinyEscape() override { OnJudge(); }
    void In() override;
    void Out() override;

    const std::vector<GeneralProp>& Shown() const { return proplist; }

private:
    void OnCreate() override;
    Routine _Init();
    void FillCell(int index, const GeneralProp& prop);

    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
    Slot<Grid> m_grid{this, "m_grid"};
    Slot<Node> m_gLingjiang{this, "m_gLingjiang"};
    Slot<Label> m_sprTitle{this, "m_sprTitle"};

    std::vector<GeneralProp> proplist;
    int m_chapter = 0;
    bool m_confirmed = false;
};

// Asks before a claimed chapter is played again, and resets it on yes. It is destroyed when it closes.
class ViewTiny_ChallengeReset : public IView_Tiny {
public:
    void Open();
    void OnSure();
    void Close(Action action);
    void OnTinyEscape() override { Close({}); }
    void In() override;
    void Out() override;

private:
    void OnCreate() override;

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
    Slot<OnclickEnhance> m_btnCancel{this, "m_btnCancel"};
    Slot<Label> m_lblContent{this, "m_lblContent"};
};

}  // namespace nv
