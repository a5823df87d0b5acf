/*
 * Shows the level-up window: the new level, the rewards, the gain in pull and line length, and a
 * newly opened place if there is one. Init stores the two levels, specialIn puts the hidden window
 * into ViewQueue, and Act_QueueIn brings it in, whereupon In fills it from the stored levels. Init
 * must therefore come before In. If the window is already open, Init refreshes it in place.
 */
#include "game/shell/home/ViewTiny_LevelUp.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/activities/windows/ViewTiny_ChallengeOpen.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_Success.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewQueue.h"
#include "game/shell/globe/NewPlace.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/ExpValue.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/WeXo_LeadTutorial.h"

namespace nv {
namespace {

constexpr int kDepth = 41;
constexpr int kGuidedLevel = 6;      // opens the second place
constexpr float kPlaceHeight = 190;  // by which the sheet grows to show a new place

// Shows the old value and the gain beside it: 10 before and 12 after give 10 and (+2).
void ShowBonus(Label& had, Label& gained, float before, float after) {
    had.SetText(Format("{0}", before));
    gained.SetText(Format("(+{0})", after - before));
}

}  // namespace

NV_COMPONENT(ViewTiny_LevelUp);

// The zeros are fixed text and not padding: place 2 gives tex_002_01.
std::string ViewTiny_LevelUp::SceneSpriteName(int level) {
    return Format("tex_00{0}_01", PlaceNumberByLevel(level));
}

void ViewTiny_LevelUp::JudgeOpenChallenge() {
    if (!UserInfo::IsOpenChallenge) SingleView<ViewTiny_ChallengeOpen>::Instance()->Init();
}

void ViewTiny_LevelUp::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    Instance = this;
    m_btnYes->onClick.Set(this, &ViewTiny_LevelUp::OnClose);
    m_btnClose->onClick.Set(this, &ViewTiny_LevelUp::OnClose);
}

void ViewTiny_LevelUp::Init(int oldLevel, int level) {
    m_oldLevel = oldLevel;
    m_level = level;
    if (TUI_WorldSphere::sm_bChallenge && UISceneManager::IsInGame())
        InGameUICtrl::GetCtrl_Success()->m_bInGameFishCtrl = true;
    GoUtil::LevelUp();
    // A window still waiting is filled by In, so only an open one needs refreshing here.
    if (!m_isOpen) return;
    ShowGains();
    ShowNewPlace();
}

void ViewTiny_LevelUp::specialIn() {
    GetNode().SetActive(false);
    ViewQueue::Add(this);
}

Routine ViewTiny_LevelUp::Act_QueueIn() {
    // The window may be destroyed during this frame, hence the check after it.
    co_await NextFrame();
    if (IsAlive()) ViewEffectCtrl::Show_TinyA1(this);
}

void ViewTiny_LevelUp::In() {
    IView_Tiny::In();
    m_isOpen = true;
    // Raises the panel to at least 41 but does not lower one that is already higher.
    mPanel->SetDepth(std::max(kDepth, mPanel->Depth()));
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::LevelUp);
    ShowGains();
    ShowNewPlace();
}

void ViewTiny_LevelUp::ShowGains() {
    m_lblLevelNum->SetText(std::to_string(m_level));
    // The energy depends on the level that was left, not the one reached, while the jewels are the
    // same at each level.
    m_lblAddEnergy->SetText(Format("+{0}", ExpValue::LevelUpEnergy(m_oldLevel)));
    m_lblAddJewel->SetText(Format("+{0}", ExpValue::kLevelUpJewels));
    ShowBonus(*PullNum, *pullAddNum, GameData::GetLevelBonusDamage(m_oldLevel),
              GameData::GetLevelBonusDamage(m_level));
    ShowBonus(*LineLengthNum, *LineLengthAddNum, GameData::GetLevelBonusLength(m_oldLevel),
              GameData::GetLevelBonusLength(m_level));
}

void ViewTiny_LevelUp::ShowNewPlace() {
    const MapData* place = MapInfo::NextOpenPlace();
    if (!place) return ShowChallengeFishIfDue();
    // The player is already fishing at that place, so there is nothing to announce.
    if (place == MapInfo::CurPlace() && UISceneManager::IsInGame()) return;

    UserInfo::Instance().AppendEvent(place->m_strID, "");
    // The sheet grows only once, as a second level-up in the open window comes through here again.
    // A height of 400 becomes 590, the sheet moves up by 95 and the button down by 190.
    if (!m_goStageUp->IsActive()) {
        m_goStageUp->SetActive(true);
        m_texMainBG->SetHeight(m_texMainBG->Height() + kPlaceHeight);
        m_sheet->SetLocalY(m_sheet->LocalPosition().y + kPlaceHeight / 2);
        m_btnYes->GetNode().SetLocalY(m_btnYes->GetNode().LocalPosition().y - kPlaceHeight);
    }
    // A place that needs level 12 gets its name and picture at 12, not at 11.
    if (UserInfo::UserData().Level() < place->m_iRequireLv) return;
    m_lblSceneName->SetKey(place->m_strID + "_OpenName");
    m_sprScene->SetSprite(SceneSpriteName(place->m_iRequireLv));
}

void ViewTiny_LevelUp::OnClose() {
    CloseIt();
    // Closing the window at level 6 starts the guided tutorial. The flag is set before PreInit6ji,
    // so it is already true while that runs.
    if (m_level != kGuidedLevel) return;
    qiangzhiyindao6 = true;
    WeXo_LeadTutorial::Instance()->PreInit6ji();
}

void ViewTiny_LevelUp::CloseIt() {
    ViewEffectCtrl::Close_TinyA1(this);
}

// The queue is told last, after the ActClose handlers have run.
void ViewTiny_LevelUp::Out() {
    IView_Tiny::Out();
    ActClose();
    Act_QueueOut();
}

}  // namespace nv
