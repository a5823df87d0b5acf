/*
 * Ties a swimming fish to its record: the record's growth sets the model's size, and its star
 * prize is paid when the fish escapes a tap. Init must run first, as the other methods use the
 * record and the bounds. The remaining overrides choose the heights and the pull that steer its
 * drift.
 */
#include "game/aquarium/scene/AquaFishObject.h"

#include <algorithm>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/aquarium/ViewedTank.h"
#include "game/foundation/tables/Data_Aquarium.h"
#include "game/net/GoUtil.h"
#include "game/player/trades/MsgManager.h"

namespace nv {
namespace {

constexpr float kTankDepth = 10;
constexpr float kDriftShare = 0.6f;  // of the view's half height
constexpr float kGrowthCheckSeconds = 1;
constexpr int kStarGold = 1200;

}  // namespace

NV_COMPONENT(AquaFishObject);

void AquaFishObject::Init(std::shared_ptr<FishingAquaFish> record) {
    m_record = std::move(record);
    const Data_AquaFish& style = StyleOf(m_record->m_strFishID);
    m_fishModelSize = style.m_fFishScale;
    m_bGoalUp = Dice().Range(0, 2) == 0;
    // Needs m_record, which GrownShare looks up in the viewed tank.
    Grow();

    // A longer fish gets less depth: a base length of 2 leaves 8.
    InitSwimming(style, Camera::Main(), {0, 0, kTankDepth - style.m_fFishBaseLength});
    DefaultVel = CruisingSpeed(style);
    PlaceAtRandom(Dice().Range(-m_vWorldPosMax.y, m_vWorldPosMax.y));
    m_PosCenter = GetNode().LocalPosition();
}

// The record's place in the list changes whenever an earlier fish leaves.
float AquaFishObject::GrownShare() const {
    const AquaFishList& fish = ViewedTank::Fish();
    const int slot = static_cast<int>(std::ranges::find(fish, m_record) - fish.begin());
    return Lerp(0.5f, 1.f, ViewedTank::Worth(slot).progress / 100.f);
}

void AquaFishObject::Grow() {
    m_fMaxModelScale = m_fishModelSize * GrownShare();
    m_untilGrowth = kGrowthCheckSeconds;
}

void AquaFishObject::OnUpdate() {
    if (m_enFishState != AquaFishState::MoveFree) return;
    Swim(Time::Delta());
    m_untilGrowth -= Time::Delta();
    if (m_untilGrowth <= 0) Grow();
}

void AquaFishObject::OnEscaped() {
    // Clears the flag as it tests it, so a second escape pays nothing.
    if (!std::exchange(m_bSpe, false)) return;
    m_record->m_bForward = false;
    m_record->m_strUpdateDate = DateTime::Now().ToString();
    MsgManager::AddGold("水族箱活动", kStarGold);
    GoUtil::Money(kStarGold, 0, "ClickAquaFish");
}

void AquaFishObject::OnBoundsUpdated() {
    const float range = kDriftShare * m_vWorldPosMax.y;
    // With a half height of 5 the goal lies 0.3 to 3 from the middle, never at zero, on the side
    // drawn in Init.
    m_fGoalPosY = Dice().Range(0.1f * range, range) * (m_bGoalUp ? 1 : -1);
}

float AquaFishObject::NextCenterHeight() const {
    const float top = m_vWorldPosMax.y;
    // Favours the other half: with a top of 5, a fish above the middle gets -5 to 2.5.
    return GetNode().LocalPosition().y > 0 ? Dice().Range(-top, top / 2) : Dice().Range(-top / 2, top);
}

Vec3 AquaFishObject::PullVector(float delta) const {
    const Vec3 toCenter = m_PosCenter - GetNode().LocalPosition();
    // Only x and z pull to the centre; the vertical part is the drift goal, in full at a delta of
    // 0 and gone at 1.
    return {toCenter.x, m_fGoalPosY * (1 - delta), toCenter.z};
}

}  // namespace nv
