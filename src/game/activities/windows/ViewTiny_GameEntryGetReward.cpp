/*
 * Pays the prize of one competition registration and fills the window that announces it. Init
 * calls Grant first and touches the labels only when a prize comes back, so filling the window and
 * paying are one step. Grant works out the key, the band and the prize text, adds the jewels and
 * gold, and notes the key in the user data before it saves. IsClaimed reads that note together
 * with a separate claimed list, and Grant relies on it to refuse a second payment.
 */
#include "game/activities/windows/ViewTiny_GameEntryGetReward.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr const char* kReason = "GameEntryGet";

// Accepts whole, non-negative numbers: "12" gives 12, while "12x" is refused because stoi stops
// after two characters, and "-3" because it is below zero. Empty or overflowing text makes stoi
// throw and ends in the same warning.
std::optional<int> Count(const std::string& text) {
    try {
        size_t used = 0;
        const int count = std::stoi(text, &used);
        if (used == text.size() && count >= 0) return count;
    } catch (const std::exception&) {
    }
    Log::Warning("a competition reward of \"{}\" is no count", text);
    return std::nullopt;
}

}  // namespace

NV_COMPONENT(ViewTiny_GameEntryGetReward);

void ViewTiny_GameEntryGetReward::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_GameEntryGetReward::Close);
}

// Both records are needed: the claimed list is written only after a confirmed save, so until then
// the user data alone knows of the payment.
bool ViewTiny_GameEntryGetReward::IsClaimed(const std::string& key) {
    const auto& granted = UserInfo::UserData().m_listGameEntryRewarded;
    return std::ranges::any_of(granted, [&](const GeneralKV& entry) { return entry.m_strID == key; }) ||
           GameRewardList::Load().Has(key);
}

// Level counts decimal digits from 0 for the ones: 1234 at level 2 gives 1234 % 1000 / 100 = 2,
// hence "reward_2".
std::string ViewTiny_GameEntryGetReward::NumSpName(int num, int level) {
    int power = 1;
    for (int i = 0; i < level; ++i) power *= 10;
    return "reward_" + std::to_string(num % (power * 10) / power);
}

void ViewTiny_GameEntryGetReward::SetNumList(int num) {
    // Slot 0 takes the ten-thousands and slot 4 the ones, so place 123 reads 00123. The 4 presumes
    // five slots.
    for (int i = 0; i < m_spNumList.Count(); ++i) m_spNumList[i]->SetSprite(NumSpName(num, 4 - i));
}

std::optional<ViewTiny_GameEntryGetReward::Prize> ViewTiny_GameEntryGetReward::Grant(
    const UserInfoM& registration, const GameEntryInfo& session) {
    const std::string key = Competition::RewardKey(registration);
    const int place = registration.UserRankScore;
    const int band = Competition::RankBand(place);
    if (place < 1 || band < 0 || IsClaimed(key)) return std::nullopt;
    const std::string text = Competition::RewardText(session.GameRewardList, band);
    if (text == "---") return std::nullopt;

    Prize prize;
    if (session.GameIcon == "AllIcon") {
        const size_t split = text.find('_');
        const std::optional<int> first = Count(text.substr(0, split));
        const std::optional<int> second =
            split == std::string::npos ? std::nullopt : Count(text.substr(split + 1));
        // "5_100" is 5 jewels and 100 gold. Both halves must be read before anything is added, so
        // a malformed pair pays nothing at all.
        if (!first || !second) return std::nullopt;
        prize = {*first, *second};
    } else {
        const std::optional<int> count = Count(text);
        if (!count) return std::nullopt;
        (session.GameIcon == "goldIcon" ? prize.gold : prize.jewels) = *count;
    }

    // Granted, and recorded as granted, in one save. The claimed list of the player folder follows only once
    // that save is on the disk: listed before it, a save that never got there would leave the prize claimed
    // and unpaid. Without the list, the record in the save keeps it from being paid twice.
    if (prize.jewels > 0) MsgManager::AddJewel(kReason, prize.jewels);
    if (prize.gold > 0) MsgManager::AddGold(kReason, prize.gold);
    // Noted even when the count was 0, so such a registration also counts as claimed from here on.
    UserInfo::UserData().m_listGameEntryRewarded.emplace_back(key, "1");
    if (!UserInfo::SaveNow("gameentryreward")) return prize;  // a later save takes both
    // The key is captured by copy because the callback may outlive this call.
    UserInfo::WhenSaved([key](bool onTheDisk) {
        if (onTheDisk) return GameRewardList::Add(key);
        Log::Warning("the competition prize of {} is not on the disk, so it is not listed as claimed", key);
    });
    return prize;
}

bool ViewTiny_GameEntryGetReward::Init(const UserInfoM& registration, const GameEntryInfo& session) {
    const std::optional<Prize> prize = Grant(registration, session);
    if (!prize) return false;
    const int place = registration.UserRankScore;
    const bool both = session.GameIcon == "AllIcon";
    const int jewels = prize->jewels;
    const int gold = prize->gold;
    m_lblMyName->SetText(UserInfo::SetData().Name());
    SetNumList(place);
    IconItemList[0]->SetSpriteName(both || session.GameIcon != "goldIcon" ? "Ie_jewel_01" : "Ie_gold_01");
    // With a single kind the other amount is still 0, so max picks the one granted: 0 jewels and
    // 30 gold give "x30".
    RewardCountList[0]->SetText(Format("x{0}", both ? jewels : std::max(jewels, gold)));
    IconItemList[1]->GetNode().SetActive(both);
    RewardCountList[1]->GetNode().SetActive(both);
    if (both) {
        IconItemList[1]->SetSpriteName("Ie_gold_01");
        RewardCountList[1]->SetText(Format("x{0}", gold));
    } else {
        IconItemList[0]->GetNode().SetLocalX(-60);
        RewardCountList[0]->GetNode().SetLocalX(93);
    }
    DateTime day = WexoUtil::StringToDate(UserInfo::Instance().m_strGameTime);
    // A session marked "y" belongs to the day before the game clock's, and AddDays carries that
    // over a month's start.
    if (session.DateTime == "y") day = day.AddDays(-1);
    m_lblTitle->SetText(LocalizationFish::Get(session.GameName) + "(" +
                        LocalizationFish::Get("_GameEntry_Day", day.Month(), day.Day()) + ")");
    return true;
}

void ViewTiny_GameEntryGetReward::Show() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    ViewEffectCtrl::Show_TinyA1(this, {}, 0.2f);
}

void ViewTiny_GameEntryGetReward::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // The callback is emptied as it is taken, so a second Close cannot run it again.
    Action then = std::exchange(m_actClose, nullptr);
    ViewEffectCtrl::Close_TinyA1(this, std::move(then));
}

void ViewTiny_GameEntryGetReward::Out() {
    ViewMask::LockCircle(false);
    IView_Tiny::Out();
}

}  // namespace nv
