/*
 * Fills, opens and closes the window that announces a newly reached fishing place. Init sets the
 * picture and texts before the opening effect starts; the button and the escape key both lead to
 * _Close, which starts the closing effect. Out extends the base class's step with ActHide, through
 * which the owner learns that the window is gone.
 */
#include "game/shell/globe/ViewTiny_StageUp.h"

#include <algorithm>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/tables/MapData.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/globe/NewPlace.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {

NV_COMPONENT(ViewTiny_StageUp);

// The first place is never a new one.
std::string ViewTiny_StageUp::SceneSpriteName(int level) {
    // The number is padded to three digits: place 5 gives "tex_fb005_01", and place 1 is raised to
    // 2 and gives "tex_fb002_01".
    return fmt::format("tex_fb{:03}_01", std::max(PlaceNumberByLevel(level), 2));
}

void ViewTiny_StageUp::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnGo->onClick.Set(this, &ViewTiny_StageUp::_Close);
}

void ViewTiny_StageUp::Init(const MapData& next) {
    const int level = next.m_iRequireLv;
    // Returns before anything is filled in or shown, so the caller still holds a window that has
    // not opened.
    if (UserInfo::UserData().Level() < level) return;
    const std::string name = LocalizationFish::Get(next.m_strID + "_OpenName");
    m_sprScene->SetSprite(SceneSpriteName(level));
    m_lblContent->SetText(LocalizationFish::Get("_Congratulate_LvUp", level, name));
    m_lblStageName->SetText(name);
    m_lblOpenLevel->SetText(LocalizationFish::Get("_LvShow", level));
    ViewEffectCtrl::Show_TinyA1(this);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_StageUp::_Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    if (UISceneManager::IsInGame()) ViewInner_CommonTop::Instance()->m_LeadScencOut_Hand->SetActive(true);
    ShowChallengeFishIfDue();
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_StageUp::Out() {
    IView_Tiny::Out();
    ActHide();
}

}  // namespace nv
