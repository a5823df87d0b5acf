/*
 * Announces a reached achievement in a banner that closes itself. Callers take the view from
 * GetInstance, fill it with Init and then call Show, which sets the achievement mark, slides the
 * view in and starts the closing routine.
 */
#include "game/quests/windows/UI_PopupAchievement.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/UI_ViewPool.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Aquarium/InAquarium/UI_PopupAchievement"},
                                 "the aquarium's popup of an achievement");

constexpr Vec3 kEntryPosition{-500, 34, 0};
constexpr float kSlideSeconds = 0.3f;
constexpr float kShownSeconds = 1;

}  // namespace

NV_COMPONENT(UI_PopupAchievement);

Ref<UI_PopupAchievement> UI_PopupAchievement::GetInstance() {
    if (!UISceneManager::Instance()) return nullptr;
    return UI_ViewPool::GiveTinyUI(VIEWType::UI_PopupAchievement, CustomPrefix::InAquarium)
        .As<UI_PopupAchievement>();
}

void UI_PopupAchievement::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
}

void UI_PopupAchievement::Init(std::string_view text) {
    m_objText->SetText("“" + std::string(text) + "”" + m_lblFinish->Text() + "!");
}

void UI_PopupAchievement::Show() {
    MarkMgr::Instance()->ShowMarkNew_Yes(NumMarkType::Achievement);
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::AchieveComplete);
    // A banner shown again may still be sliding; the old tween would fight the new one from x -500
    // to 0.
    KillTweens(GetNode());
    GetNode().SetLocalPosition(kEntryPosition);
    TweenX(GetNode(), 0, kSlideSeconds);
    StartRoutine(CloseSoon());
}

Routine UI_PopupAchievement::CloseSoon() {
    // Counted from Show, so the 0.3 second slide leaves about 0.7 seconds at rest.
    co_await Seconds(kShownSeconds);
    Out();
}

}  // namespace nv
