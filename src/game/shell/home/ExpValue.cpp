/*
 * Animates the experience bar and turns earned experience into levels. ChangeValue keeps the full
 * total and passes it to ExpValueTo, which fills the bar no further than the current level's end
 * and starts SetExpAfter. When the end is reached, that routine calls LevelUp, and GrantLevel
 * feeds the same total back into ExpValueTo. The loop repeats level by level until the total fits
 * inside one.
 */
#include "game/shell/home/ExpValue.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/EquipInfo.h"
#include "game/net/GoUtil.h"
#include "game/payment/AndroidPaymentQiHooPlugin.h"
#include "game/payment/SinglePay.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/platform/UmengSDK.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/RoleValue.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/home/ViewTiny_LevelUp.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr float kFillSeconds = 0.15f;
// Must stay longer than kFillSeconds, so that the bar is full before LevelUp empties it.
constexpr float kStepSeconds = 0.2f;  // from one level to the next
constexpr std::string_view kReason = "升级";

void Shake(Ref<Node> label) {
    ShakeScale(label, kStepSeconds, 1).OnComplete([label] { label->SetLocalScale(1); });
}

}  // namespace

NV_COMPONENT(ExpValue);

int ExpValue::LevelUpEnergy(int oldLevel) {
    // Integer steps of five levels: from level 23 the sum is 4 * 5 + 5 = 25. Below level 10 it
    // would be 10 and is raised to 15; from level 50 on it stays at 55.
    return std::clamp(std::clamp(oldLevel / 5, 1, 10) * 5 + 5, 15, 75);
}

void ExpValue::OnEnable() {
    RoleValue::OnEnable();
    UpdateExpForReshow();
}

void ExpValue::UpdateExpForReshow() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    // Levels already saved count as rewarded, so showing the bar again does not pay for them
    // twice.
    m_iLastLevel = data.Level();
    // What lies beyond the level's end has yet to be shown, or a climb under way would stop here.
    m_CurrExp = std::min(data.Exp(), GameData::GetMaxExp(data.Level()));
    m_sprLevelPercent->SetFillAmount(GameData::GetExpPercent(data.Level(), data.Exp()));
    SetLevelPercentLabel(m_sprLevelPercent->FillAmount());
    SetLevelTextLabel(data.Level());
}

Vec3 ExpValue::GetParticlePoint() const {
    return m_lblLevel->GetNode().Position();
}

void ExpValue::ChangeValue(int value) {
    m_RealExp = value;
    ExpValueTo(value);
}

void ExpValue::ExpValueTo(int v) {
    if (v == m_CurrExp) return;
    const SaveData_UserInfo& data = UserInfo::UserData();
    const int level = data.Level();
    // Remembers where a jump began. With level 3 saved and experience for level 6, m_nOldLevel
    // becomes 3; the cleared flag keeps the steps at 4 and beyond from overwriting it.
    if (bFirstCome && GameData::GetLevelByExp(data.Exp()) > level + 1) {
        m_nOldLevel = level;
        bFirstCome = false;
    }

    const int levelEnd = GameData::GetMaxExp(level);
    // Reaching the end exactly is already a level-up.
    const bool levelup = v >= levelEnd;
    if (!levelup) bFirstCome = true;
    // Capped, so that a total of 130 with a level end of 100 is held as 100. The next call with
    // 130 then still differs and carries on.
    m_CurrExp = std::min(v, levelEnd);
    // On the boot object, so that levels also rise while the bar is hidden.
    PreStart::GoCoroutine(SetExpAfter(GameData::GetExpPercent(level, v), levelup));
}

Routine ExpValue::SetExpAfter(float nextPercent, bool levelup) {
    if (levelup) ViewMask::LockSecond(kFillSeconds);
    co_await NextFrame();
    // The routine does not belong to this component, so the bar may be gone after either wait.
    if (!IsAlive()) co_return;

    const int level = UserInfo::UserData().Level();
    SetLevelTextLabel(level);
    if (level == 1) TalkingDataPlugin::SetLevel(level);
    TweenValue(m_sprLevelPercent->FillAmount(), nextPercent, kFillSeconds,
               Bind(this, &ExpValue::SetLevelPercentFillAmount));
    Shake(m_lblLevelPercent->GetNode());
    SetLevelPercentLabel(nextPercent);

    co_await Seconds(kStepSeconds);
    if (levelup && IsAlive()) LevelUp();
}

void ExpValue::LevelUp() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    const int oldLevel = data.Level();
    const int reached = GameData::GetLevelByExp(data.Exp());
    const int level = std::min(oldLevel + 1, reached);
    if (level <= oldLevel) {
        // Two gains in quick succession have both run to the end of one level, or it is the last level.
        Log::Warning("incorrect now_level : {} -> correct level : {}", oldLevel + 1, reached);
    }

    // After a real step the bar starts empty, and GrantLevel fills in the remainder. Without a
    // step it goes directly to the true share.
    const float share = level > oldLevel ? 0 : GameData::GetExpPercent(level, data.Exp());
    SetLevelTextLabel(level);
    SetLevelPercentLabel(share);
    SetLevelPercentFillAmount(share);
    Shake(m_lblLevel->GetNode());

    // Pays each level once, even if two climbs end at the same one.
    if (m_iLastLevel < level) {
        GrantLevel(oldLevel, level);
        AnnounceLevel(level);
        EquipInfo::RefreshUserDamage();
        if (UI_HouseMenu::Instance) UI_HouseMenu::Instance->GiftRefresh();
    }
    TalkingDataPlugin::SetLevel(level);
    QiHooUploadInfo();
}

void ExpValue::GrantLevel(int oldLevel, int level) {
    m_iLastLevel = level;
    // Level 10 gives 93.
    UserInfo::DefaultEnergy = level * 2 + 73;
    MsgManager::AddEnergy(kReason, LevelUpEnergy(oldLevel));
    MsgManager::AddJewel(kReason, kLevelUpJewels);
    GoUtil::Money(0, kLevelUpJewels, "LevelUpGetCash");
    MsgManager::SetLevel(level);
    // Has to follow SetLevel, because ExpValueTo takes the level and its end from the saved data.
    ExpValueTo(m_RealExp);  // what is left over, which may reach the next level too

    const int missingEnergy = UserInfo::DefaultEnergy - UserInfo::UserData().Energy();
    UmengSDK::GetVirtualMoney(kLevelUpJewels, VirMoneySource::GameReward);
    UmengSDK::GetVirtualProp(UmengSDK::energy, missingEnergy, 0, VirMoneySource::GameReward);
}

void ExpValue::AnnounceLevel(int level) {
    // -1 means that no starting level has been noted yet, so this is taken as a rise of one level.
    if (m_nOldLevel == -1) m_nOldLevel = level - 1;
    // A window that is already open is extended instead of opened again: after 3 to 4 it shows 3
    // to 5.
    if (ViewTiny_LevelUp::Instance) return ViewTiny_LevelUp::Instance->Init(m_nOldLevel, level);

    const Ref<ViewTiny_LevelUp> window = SingleView<ViewTiny_LevelUp>::Instance();
    window->Init(m_nOldLevel, level);
    window->ActClose = Bind(this, [this] { m_nOldLevel = UserInfo::UserData().Level(); });
    window->specialIn();
}

void ExpValue::QiHooUploadInfo() {
    if (BuildManager::IsEditor() || SinglePay::OnlinePayType() != PayType_Online::qihoo) return;
    AndroidPaymentQiHooPlugin::UploadInfo("levelUp");
}

void ExpValue::SetLevelTextLabel(int level) {
    m_lblLevel->SetText(LocalizationFish::Get(SinglePay::bShowCheseSprite() ? "等级:{0}" : "LV.{0}", level));
}

void ExpValue::SetLevelPercentLabel(float share) {
    // Cut off, not rounded: 0.999 still shows 99%.
    m_lblLevelPercent->SetText(Format("{0}%", static_cast<int>(share * 100)));
}

void ExpValue::SetLevelPercentFillAmount(float share) {
    m_sprLevelPercent->SetFillAmount(share);
    // The saved share follows every step of the fill, not just its end.
    UserInfo::UserData().m_fExpPercent = share;
}

}  // namespace nv
