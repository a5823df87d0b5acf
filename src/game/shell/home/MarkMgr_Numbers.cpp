/*
 * Keeps the numbers on button badges in step with the game's data. A window signs a record for its
 * button, and each recount then looks up the number for that kind and draws, rewrites or removes
 * the badge. Raising, lowering and restarting all end in ShowNumber, which alone decides here
 * whether a record counts as wanted. The frame update adds a timed count of the fish and scales
 * the buttons whose record is wanted.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/Label.h"
#include "game/aquarium/UserAquaData.h"
#include "game/handbook/HandBookInfo.h"
#include "game/player/UserInfo.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/home/MarkMgr.h"

namespace nv {
namespace {

constexpr int kLargestNumber = 99;
constexpr float fReTime = 1.5f;  // between two counts of the aquarium
constexpr float kPulsePhaseSeconds = 0.5f;
constexpr float kPulseSpeed = 0.5f;
constexpr float kPulseScale = 1.05f;

int CountGrownFish() {
    const UserAquaData& tanks = UserInfo::AquaData();
    int grown = 0;
    for (const std::string& tank : tanks.GetUserAqua()) grown += tanks.GetMaxFishCount(tank);
    return grown;
}

int NumberOf(NumMarkType type) {
    switch (type) {
        case NumMarkType::Aquarium: return CountGrownFish();
        case NumMarkType::Achievement: return AchievementInfo::GetNeedGotRewardNum();
        case NumMarkType::TreasureChest: return UserInfo::UserData().BoxKey_Copper();
        case NumMarkType::HandBook: return HandBookInfo::Instance().GetNewCompleteCount();
        // A kind without a number of its own counts as 0, so ShowNumber takes its badge away.
        default: return 0;
    }
}

}  // namespace

void MarkMgr::Sign_NumMark(NumMarkAttr attr) {
    // Kind and parent together identify a record, so one kind can sit on several buttons. Signing
    // the same pair again is dropped whole, a new position included.
    const bool known = std::ranges::any_of(_listAttr, [&](const NumMarkAttr& other) {
        return other.eType == attr.eType && other.goParent == attr.goParent;
    });
    if (!known) _listAttr.push_back(std::move(attr));
}

void MarkMgr::ShowNumber(NumMarkAttr& attr) {
    // The limit affects only the text: 140 is shown as 99, while 0 still removes the badge.
    const int number = std::min(NumberOf(attr.eType), kLargestNumber);
    attr.bAlive = number > 0;
    if (!attr.bAlive) return RemoveMark(attr.goMark);
    if (!attr.goMark) attr.goMark = CreateMark("MarkNew", attr.goParent, attr.vBornPos);
    // The record stays wanted even if no badge could be made, so the next upward recount tries
    // again.
    if (!attr.goMark) return;
    attr.lblCount = attr.goMark->GetComponent<Label>();
    attr.lblCount->SetText(std::to_string(number));
}

void MarkMgr::SetAlive_NumMarkUp(NumMarkType eType) {
    for (NumMarkAttr& attr : _listAttr) {
        if (attr.eType == eType) ShowNumber(attr);
    }
}

void MarkMgr::SetAlive_NumMarkDown(NumMarkType eType) {
    for (NumMarkAttr& attr : _listAttr) {
        // Only badges that exist are recounted, so they may change their number or vanish, but
        // none appears.
        if (attr.eType == eType && attr.goMark) ShowNumber(attr);
    }
}

void MarkMgr::ReStart() {
    SetEnabled(true);
    for (NumMarkAttr& attr : _listAttr) ShowNumber(attr);
}

void MarkMgr::ClearForClear() {
    // The records and their wanted flags stay, which lets ReStart draw the badges again.
    for (NumMarkAttr& attr : _listAttr) RemoveMark(attr.goMark);
}

Ref<Node> MarkMgr::CreateNumMark(Ref<Node> tmParent, Vec3 vPos) {
    return CreateMark("NumMarkTest", tmParent, vPos);
}

void MarkMgr::OnUpdate() {
    fCalTime += Time::Delta();
    if (fCalTime >= fReTime) {
        fCalTime = 0;
        // Only a count above the highest one seen redraws the badge: after 5, another 5 or a 3
        // does nothing, and a 6 does.
        if (const int grown = CountGrownFish(); grown > _iAquariumLastMaxCount) {
            _iAquariumLastMaxCount = grown;
            SetAlive_NumMarkUp(NumMarkType::Aquarium);
        }
    }
    PulseButtons();
}

// Buttons with a reward behind them throb for half a second, and rest for as long.
void MarkMgr::PulseButtons() {
    _fElapsedTime += Time::Delta();
    if (_fElapsedTime > kPulsePhaseSeconds) {
        _fElapsedTime = 0;
        _bScaleAni = !_bScaleAni;
    }
    if (_bScaleAni) {
        const float scale = m_buttonScale + (_bScaleUp ? kPulseSpeed : -kPulseSpeed) * Time::Delta();
        m_buttonScale = std::clamp(scale, 1.f, kPulseScale);
        // A clamped value means a limit was passed, so the swing turns: 1.06 becomes 1.05 and
        // shrinks next, 0.99 becomes 1 and grows next.
        if (m_buttonScale != scale) _bScaleUp = scale < 1;
    }
    for (const NumMarkAttr& attr : _listAttr) {
        const bool pulses = attr.eType == NumMarkType::Achievement || attr.eType == NumMarkType::HandBook;
        if (pulses && attr.bAlive && attr.goParent && attr.goParent->IsActiveInTree()) {
            attr.goParent->SetLocalScale(m_buttonScale);
        }
    }
}

}  // namespace nv
