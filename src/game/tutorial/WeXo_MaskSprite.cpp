/*
 * Hooks a button's press to the closing dark, with one component for the shared mask and another
 * for the first trip's overlay. Both decide once, when they start, so a guide that begins later
 * doesn't hook a button that has already started.
 */
#include "game/tutorial/WeXo_MaskSprite.h"

#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/home/ViewTiny_LevelUp.h"
#include "game/shell/startup/PreStart.h"
#include "game/tutorial/UICameraTriggerBlack.h"
#include "game/tutorial/WeXo_LeadTutorial.h"

namespace nv {
namespace {

constexpr int kGuidedLevel = 6;
constexpr int kGuidedLogin = 2;

}  // namespace

NV_COMPONENT(WeXo_MaskSprite);
NV_COMPONENT(WeXo_FirstMaskSprite);

void WeXo_MaskSprite::OnStart() {
    const SaveData_UserInfo& save = UserInfo::UserData();
    // Any one of the three is enough. A level 5 player on login day 3 with the forced guide off
    // gets no handler; on login day 2 the same player does.
    if (save.Level() != kGuidedLevel && !ViewTiny_LevelUp::qiangzhiyindao6 && save.m_LoginDay != kGuidedLogin)
        return;
    GetComponent<ClickDad>()->onClick_Act.Add(
        this, [] { UICameraTriggerBlack::Instance()->WeXo_ClickGameMaskSprite(); });
}

void WeXo_FirstMaskSprite::OnStart() {
    if (!PreStart::FirstGuide) return;
    GetComponent<ClickDad>()->onClick_Act.Add(this, [] { WeXo_LeadTutorial::Instance()->FirstGuideClick(); });
}

}  // namespace nv
