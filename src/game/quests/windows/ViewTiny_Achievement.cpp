#include "game/quests/windows/ViewTiny_Achievement.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/windows/ViewTiny_AchieveItem.h"
#include "game/shell/framework/UI_ViewPool.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/home/ViewInner_CommonTop.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Quests/ViewTiny_AchieveItem"}, "an achievement's row");

constexpr float kFadeSeconds = 0.5f;

Routine ShowTopUI() {
    ViewInner_CommonTop::Instance()->INCtrlBySceneType(CurrUIView::Achv);
    co_await NextFrame();
    ViewInner_CommonTop::SetCurrUI(CurrUIView::Achv);
}

}  // namespace

NV_COMPONENT(ViewTiny_Achievement);

void ViewTiny_Achievement::OnCreate() {
    Instance = this;
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    // The list hangs from the top of the screen and reaches its bottom.
    const float height = UiRoot::ScreenSize().y + m_ScrollView->GetNode().LocalPosition().y;
    m_ScrollView->SetClipSize({m_ScrollView->ClipSize().x, height});
    m_ScrollView->SetClipCenter({0, -height / 2});
    constexpr float kBarInset = 12;
    m_ScrollBar->SetHeight(height - kBarInset);
    m_ScrollBar->GetNode().SetLocalY(m_ScrollView->GetNode().LocalPosition().y - height / 2);
}

void ViewTiny_Achievement::InitUI() {
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::GoAchieve);
    bFromGameComeIn = true;
    TweenAlpha(GetPanel(), 1, kFadeSeconds);
    StartRoutine(ShowTopUI());
    ShowItem();
    m_actDefultIn();
}

void ViewTiny_Achievement::ShowItem() {
    m_Grid->GetNode().DestroyChildrenNow();
    const std::vector<MyAchievementData> entries = MyAchievementData::All();
    for (int position = 0; position < std::ssize(entries); ++position) {
        Instantiate<ViewTiny_AchieveItem>("UI/Quests/ViewTiny_AchieveItem", m_Grid->GetNode())
            ->InitUI(position, entries[position]);
    }
    const auto reached =
        std::ranges::count_if(entries, [](const auto& entry) { return entry.State != Achievement::None; });
    m_sldAllAchvPercent->GetNode().Find<Label>("text")->SetText(
        fmt::format("{}/{}", reached, entries.size()));
    StartRoutine(ShowPercentAnima(static_cast<float>(reached) / std::max<std::size_t>(entries.size(), 1),
                                  Bind(Ref<ProgressBar>(m_sldAllAchvPercent), &ProgressBar::SetValue)));
    m_Grid->Reposition();
    m_ScrollView->ResetPosition();
}

void ViewTiny_Achievement::OnTinyEscape() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewInner_CommonTop::TryExit();
}

void ViewTiny_Achievement::Exit() {
    ViewTiny_TiggerStartFishShow::ShowAgainInChallenge();
    if (bFromGameComeIn) {
        TweenAlpha(GetPanel(), 0, kFadeSeconds).OnComplete(Bind(this, &ViewTiny_Achievement::_Out));
    } else {
        _Out();
    }
    MarkMgr::Instance()->SetAlive_NumMarkDown(NumMarkType::Achievement);
}

void ViewTiny_Achievement::_Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    m_actDefultOut();
    Out();
}

}  // namespace nv
