#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

struct MapData;

// Congratulates the player on reaching the level of the next fishing place. Destroyed when it closes.
class ViewTiny_StageUp : public IView_Tiny {
public:
    static std::string SceneSpriteName(int level);

    // Opens it, unless the player is below the place's level.
    void Init(const MapData& next);
    void _Close();
    void Out() override;
    void OnTinyEscape() override { _Close(); }

    Action ActHide;

private:
    void OnCreate() override;

    Slot<Label> m_lblContent{this, "m_lblContent"};
    Slot<Label> m_lblStageName{this, "m_lblStageName"};
    Slot<Label> m_lblOpenLevel{this, "m_lblOpenLevel"};
    Slot<Sprite> m_sprScene{this, "m_sprScene"};
    Slot<OnclickEnhance> m_btnGo{this, "m_btnGo"};
};

}  // namespace nv
