/*
 * Routes changes in the player's values to whichever counter is current for each kind. Once the
 * player's data has loaded, it subscribes to the change events and remembers the present amounts,
 * so that later events can be told apart as gains or losses. Each event passes through ShowChange,
 * which starts the effect and sound and then updates the counter, unless a hold keeps that kind
 * back until its release. Counters report themselves as they come and go, and the arrays of
 * displays and held values are both indexed by kind.
 */
#include "game/shell/home/RoleValueCtrl.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/AchievementInfo.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/RoleValue.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

using Kind = RoleValue::Kind;

constexpr double kEnergyCheckSeconds = 1;
constexpr std::array kHeld{Kind::Gold, Kind::Jewel, Kind::Energy};

int CurrentValue(Kind kind) {
    const SaveData_UserInfo& data = UserInfo::UserData();
    switch (kind) {
        case Kind::Gold: return data.Gold();
        case Kind::Jewel: return data.Jewel();
        case Kind::Exp: return data.Exp();
        // Energy has two stores, and the choice between them is made below the switch.
        case Kind::Energy: break;
    }
    return TUI_WorldSphere::sm_bChristmasActivities ? data.ChristmasEnergy() : data.Energy();
}

void Play(UI_SOUND sound) {
    VoiceCtrl_UI::Instance()->PlayUISound(sound);
}

}  // namespace

NV_COMPONENT(RoleValueCtrl);

Ref<RoleValueCtrl> RoleValueCtrl::Instance() {
    if (!_instance) Log::Error("RoleValueCtrl 读取异常");
    return _instance;
}

void RoleValueCtrl::OnCreate() {
    _instance = this;
    WexoUtil::SetParent(GetNode(), UISceneManager::IViewTiny());
}

void RoleValueCtrl::OnStart() {
    StartRoutine(AwaitPlayer());
}

// Events are connected only after the player's data has loaded. The flag set here also opens the
// energy check in OnUpdate and lets HoldCounters work.
Routine RoleValueCtrl::AwaitPlayer() {
    co_await NextFrame();
    co_await Until([] { return UserInfo::LoadEnd; });
    bLoadOK = true;
    InitEvt();
}

void RoleValueCtrl::InitEvt() {
    SaveData_UserInfo& data = UserInfo::UserData();
    const auto onEnergy = [this](int num) {
        // A change during a hold needs no queue, since ReleaseCounters reads the latest amount
        // itself.
        if (!m_held[static_cast<std::size_t>(Kind::Energy)]) Show(Kind::Energy, num);
    };
    data.OnEnergyChange.Add(this, onEnergy);
    data.OnEnergyChristmasChange.Add(this, onEnergy);
    data.OnGoldChange.Add(this, &RoleValueCtrl::OnGoldChange);
    data.OnJewelChange.Add(this, &RoleValueCtrl::OnJewelChange);
    data.OnExpChange.Add(this, &RoleValueCtrl::OnExpChange);
    // These starting amounts make the first event a true difference; left at zero, the first
    // change of gold would look like a gain of the whole balance.
    iGold = data.Gold();
    iJewel = data.Jewel();
    iExp = data.Exp();
}

void RoleValueCtrl::OnUpdate() {
    // Real time is used, so energy is checked about once a second whatever the game's own clock
    // does.
    if (!bLoadOK || !Time::HasReachedReal(fLastEnergyTime + kEnergyCheckSeconds)) return;
    fLastEnergyTime = Time::RealExact();
    UserInfo::Instance().RefreshEnergy();
    UserInfo::Instance().RefreshChristmasEnergy();
}

void RoleValueCtrl::ChestEffectCtrl(bool show) {
    if (!_instance) return;
    _instance->m_goStarChest->SetActive(show);
    _instance->m_goNPCChest->SetActive(show);
}

// ---- Which counter shows what

// The top bar passes through the change without being enabled again, so its counters stay.
void RoleValueCtrl::ClearOnLevelChange() {
    if (!_instance) return;
    for (Display& display : _instance->m_displays) {
        // Only the fallback is forgotten, not the current counter. With the fallback empty, the
        // next counter enabled fills it.
        if (display.cache && !display.cache->GetNode().GetComponentInParents<ViewInner_CommonTop>()) {
            display.cache = nullptr;
        }
    }
}

// The newest counter becomes current, and the first one also becomes the fallback. If the top
// bar's A is enabled and then a window's B, B is current and A waits; disabling B hands the value
// back to A.
void RoleValueCtrl::Avtive(Ref<RoleValue> v) {
    const Kind kind = v->ValueKind();
    Display& display = DisplayOf(kind);
    display.curr = v;
    Show(kind, ShownValue(kind));
    if (!display.cache) display.cache = v;
}

void RoleValueCtrl::InActive(Ref<RoleValue> v) {
    const Kind kind = v->ValueKind();
    Display& display = DisplayOf(kind);
    // A counter that was already replaced may go without disturbing the one now in use.
    if (display.curr != v) return;
    display.curr = display.cache;
    // The fallback missed any changes while another counter was current, so it is brought up to
    // date here.
    Show(kind, ShownValue(kind));
}

int RoleValueCtrl::ShownValue(Kind kind) const {
    return m_held[static_cast<std::size_t>(kind)].value_or(CurrentValue(kind));
}

// Experience is not held: its bar carries the level-ups.
void RoleValueCtrl::HoldCounters() {
    if (!_instance || !_instance->bLoadOK) return;
    for (const Kind kind : kHeld) {
        std::optional<int>& held = _instance->m_held[static_cast<std::size_t>(kind)];
        // A second hold before the release keeps the first figure, so the release still compares
        // with what the player last saw.
        if (!held) held = CurrentValue(kind);
    }
}

void RoleValueCtrl::ReleaseCounters() {
    if (!_instance) return;
    for (const Kind kind : kHeld) {
        // The hold is emptied before the change is shown. Several changes come out as one: gold
        // held at 500 that went to 400 and then 900 shows a single gain, and gold back at 500
        // shows nothing.
        const std::optional<int> held = std::exchange(_instance->m_held[static_cast<std::size_t>(kind)], {});
        if (held && *held != CurrentValue(kind)) _instance->ShowChange(kind, *held, CurrentValue(kind));
    }
}

void RoleValueCtrl::Show(Kind kind, int value) {
    if (const Ref<RoleValue> counter = DisplayOf(kind).curr) counter->ChangeValue(value);
}

Vec3 RoleValueCtrl::PositionOf(Kind kind) const {
    // Depth is dropped so that effects lie in the plane z = 0: (3, 4, 9) gives (3, 4, 0).
    const Ref<RoleValue> counter = m_displays[static_cast<std::size_t>(kind)].curr;
    return counter ? counter->GetParticlePoint() * Vec3(1, 1, 0) : kZero;
}

// ---- Gains and losses

// The quests count the gold at once; the counters show it now, or at the release of a hold.
void RoleValueCtrl::OnGoldChange(int num) {
    // The remembered amount moves on even during a hold, so each event is measured from the one
    // before it: 100 to 250 reports 150 to the quests.
    const int before = std::exchange(iGold, num);
    if (num > before && before > 0) {
        RenwuSystemManager::Instance().UpdateQuest_CollectGold(num - before);
        AchievementInfo::RefreshAchvGold(UserInfo::UserData().Gold());
    }
    if (!m_held[static_cast<std::size_t>(Kind::Gold)]) ShowChange(Kind::Gold, before, num);
}

void RoleValueCtrl::OnJewelChange(int num) {
    const int before = std::exchange(iJewel, num);
    if (!m_held[static_cast<std::size_t>(Kind::Jewel)]) ShowChange(Kind::Jewel, before, num);
}

void RoleValueCtrl::OnExpChange(int num) {
    const int before = std::exchange(iExp, num);
    ShowChange(Kind::Exp, before, num);
}

// The counter takes the new value, with the effect and sound of a gain or a loss.
void RoleValueCtrl::ShowChange(Kind kind, int before, int now) {
    switch (kind) {
        case Kind::Gold: StartRoutine(now > before ? PlayGoldGain() : PlayGoldLoss()); break;
        case Kind::Jewel:
            if (now > before) {
                Replay(m_goCashGet, Kind::Jewel);
            } else {
                Replay(m_goCashDown, Kind::Jewel);
                Play(isoneandTen ? UI_SOUND::LoseJewelGoldOne : UI_SOUND::LoseJewelGold);
            }
            break;
        case Kind::Exp:
            if (now > before) Replay(m_goExpGet, Kind::Exp);
            break;
        // Energy has no effect or sound; its counter simply takes the new number.
        case Kind::Energy: break;
    }
    Show(kind, now);
}

Routine RoleValueCtrl::PlayGoldGain() {
    co_await NextFrame();
    // Checked after the wait, because the counter may have been disabled during that frame. The
    // sound is then left out along with the effect.
    if (!DisplayOf(Kind::Gold).curr) co_return;
    Replay(m_goGoldGet, Kind::Gold);
    co_await NextFrame();
    Play(UI_SOUND::GetJewelGold);
}

Routine RoleValueCtrl::PlayGoldLoss() {
    if (!DisplayOf(Kind::Gold).curr) co_return;
    Replay(m_goGoldDown, Kind::Gold);
    co_await NextFrame();
    Play(UI_SOUND::LoseJewelGoldOne);
}

void RoleValueCtrl::Replay(Ref<Node> effect, Kind kind) {
    if (!DisplayOf(kind).curr) return;
    // Switching off and on again restarts an effect that is still active. The move comes in
    // between, so it starts at the counter and not at its last place.
    effect->SetActive(false);
    effect->SetPosition(PositionOf(kind));
    effect->SetActive(true);
}

}  // namespace nv
