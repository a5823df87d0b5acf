/*
 * Shows a set of avatar cells, remembers the tapped one and writes it to the settings record on
 * confirming. OnCreate clones the cells and names each after its avatar id; Select reads the id
 * back from that name, and Leave, shared by both buttons, hands it on before closing.
 */
#include "game/shell/settings/UI_HeadChoice.h"

#include "engine/core/Format.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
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

const NeededTemplates kTemplates({"UI/ITiny/HeadChoice"}, "the choice of a head");

// Sets both the pictures declared below and the cells built in OnCreate; each number needs its
// head texture and its MainUI_ sprite.
constexpr int kAvatarCount = 15;

std::string AvatarOf(int number) {
    return Format("{0:000}", number);
}

const NeededPictures kHeads(
    [] {
        std::vector<std::string> paths;
        for (int number = 1; number <= kAvatarCount; ++number)
            paths.push_back(UI_HeadChoice::PictureOf(AvatarOf(number)));
        return paths;
    },
    "the heads that a player may choose");

}  // namespace

NV_COMPONENT(UI_HeadChoice);

std::string UI_HeadChoice::PictureOf(std::string_view avatar) {
    return Format("Texture/Head/{0}", avatar);
}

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
        cell->SetName(AvatarOf(number));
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
    // The old mark goes off before the new one comes on, so tapping the same cell twice leaves it
    // marked.
    if (m_Selected) m_Selected->Find("select")->SetActive(false);
    m_Selected = cell;
    m_Selected->Find("select")->SetActive(true);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::HeadIcon);
}

void UI_HeadChoice::Leave(bool confirmed) {
    // The listener is called before the record changes, on both ways out: it can read the new id
    // from m_strAvatarId while UserInfo still holds the old avatar.
    ActChoice(this);
    // Confirming without a tap leaves the avatar as it was.
    if (confirmed && !m_chosenId.empty()) {
        UserInfo::SetData().SetAvatar(m_chosenId);
        ViewInner_CommonTop::Instance()->SetHead();
    }
    Out();
}

}  // namespace nv
