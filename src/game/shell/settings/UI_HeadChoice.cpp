#include "game/shell/settings/UI_HeadChoice.h"

#include "engine/core/Format.h"
#include "engine/ui/Sprite.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/UI_ViewPool.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/settings/ViewTiny_Setting.h"

namespace nv {
namespace {

constexpr int kAvatarCount = 15;

}  // namespace

NV_COMPONENT(UI_HeadChoice);

Ref<UI_HeadChoice> UI_HeadChoice::Instance() {
    return UI_ViewPool::GiveTinyUI("HeadChoice").As<UI_HeadChoice>();
}

void UI_HeadChoice::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnSure->onClick.Set(this, &UI_HeadChoice::Leave, true);
    m_btnClose->onClick.Set(this, &UI_HeadChoice::Leave, false);

    for (int number = kAvatarCount; number >= 1; --number) {
        const Ref<Node> cell = baseHead->Clone(m_tmHeadContainer);
        cell->SetName(Format("{0:000}", number));
        cell->GetComponent<Sprite>()->SetSprite("MainUI_" + cell->Name());
        cell->SetActive(true);
        OnclickEnhance::Get(*cell)->onClick.Set(this, &UI_HeadChoice::Select, cell);
    }
}

void UI_HeadChoice::show() {
    ViewTiny_Setting::ClearTheTopBar(*m_sheet);
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void UI_HeadChoice::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

void UI_HeadChoice::Select(Ref<Node> cell) {
    m_chosenId = cell->Name();
    if (m_Selected) m_Selected->Find("select")->SetActive(false);
    m_Selected = cell;
    m_Selected->Find("select")->SetActive(true);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::HeadIcon);
}

void UI_HeadChoice::Leave(bool confirmed) {
    ActChoice(this);
    if (confirmed && !m_chosenId.empty()) {
        UserInfo::SetData().SetAvatar(m_chosenId);
        ViewInner_CommonTop::Instance()->SetHead();
    }
    Out();
}

}  // namespace nv
