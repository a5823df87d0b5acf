/*
 * Keeps the counts and flags behind the achievements in the player's play record and announces
 * goals as they are hit. Features call the RefreshAchv functions, which find the goals of their
 * kind through RowsOf. CollectAchvCount reads the same record back as progress, and IsReached and
 * GetNeedGotRewardNum build on it. ClssifyAchvData has to run once the table is loaded: without
 * its rows the plain counters still grow, but the gold, item, damage and boss records, written
 * inside the row loops, stay as they are.
 */
#include "game/quests/AchievementInfo.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/aquarium/UserAquaData.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/PropCommon.h"
#include "game/player/UserInfo.h"
#include "game/quests/windows/UI_PopupAchievement.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

using Kinds = QuestAndAchievementCommon;
using Play = FishingPlayData;
using Rows = std::span<const AchvData* const>;

constexpr std::string_view kAnyFish = "all";
constexpr size_t kRowsPerCombo = 3;  // the three-hit goals come first, then the six-hit ones

// The kinds whose progress is one number of the play record.
constexpr std::pair<std::string_view, int Play::*> kCounters[] = {
    {Kinds::QuestType_Stun, &Play::m_nAchvStunSkillX1k},
    {Kinds::QuestType_Dragging, &Play::m_nAchvDragX1k},
    {Kinds::QuestType_PlayGold, &Play::m_nBuyGoldCnt},
    {Kinds::AchvType_TimeGetNuSkill, &Play::m_nSkillCnt},
    {Kinds::AchvType_BuyAquarium, &Play::m_nBuyAquaCnt},
    {Kinds::AchvType_RemoveFish, &Play::m_nRemoveFishCnt},
    {Kinds::AchvType_SellEquipGetGold, &Play::m_nSellEquipGetGoldCnt},
    {Kinds::AchvType_BreakFishViolent, &Play::m_nBreakFishViolentCnt},
    {Kinds::AchvType_PayMoney, &Play::m_nPayMoneySucCnt},
    {Kinds::AchvType_UpGradeDamage, &Play::m_nDamageUpCnt},
    {Kinds::AchvType_KingBoxTen, &Play::m_nKingBoxTenSuc},
    {Kinds::AchvType_SliverBoxTen, &Play::m_nSliverBoxTenSuc},
};

// Whether the boss of a place has been kept.
constexpr std::pair<const char*, bool Play::*> kBossFlags[] = {
    {MapInfo::Place1_1, &Play::m_bPutBoss_YINGGUANG},     {MapInfo::Place1_2, &Play::m_bPutBoss_TAIYANG},
    {MapInfo::Place1_3, &Play::m_bPutBoss_MANYUE},        {MapInfo::Place2_1, &Play::m_bPutBoss_BEIJIAER},
    {MapInfo::Place2_2, &Play::m_bPutBoss_ANJIALA},       {MapInfo::Place2_3, &Play::m_bPutBoss_KUSUGUER},
    {MapInfo::Place3_1, &Play::m_bPutBoss_TianYaHaiJiao}, {MapInfo::Place3_2, &Play::m_bPutBoss_YaLongWan},
    {MapInfo::Place3_3, &Play::m_bPutBoss_WuQiZhouDao},
};

// Each list keeps the order of the table, on which RaiseFlag and RefreshAchvCombo rely. The
// pointers are GameData's, so a reloaded table needs ClssifyAchvData again.
OrderedMap<std::string, std::vector<const AchvData*>> s_rowsByKind;  // in lower case

Rows RowsOf(std::string_view kind) {
    const auto* rows = s_rowsByKind.Find(ToLower(kind));
    return rows ? Rows(*rows) : Rows();
}

// Whether an item of this many stars has been used; null for a grade that earns nothing.
bool* StarFlag(int stars) {
    switch (stars) {
        case 3: return &UserInfo::PlayData().m_bAchvEquip3StarFish;
        case 4: return &UserInfo::PlayData().m_bAchvEquip4StarFish;
        case 5: return &UserInfo::PlayData().m_bAchvEquip5StarFish;
        default: return nullptr;
    }
}

int ComboProgress(int turns) {
    // The goal's parameter picks the counter: 9 reads the one that Combo3Hit raises, 3 and 15 the
    // one for Combo6Hit.
    if (turns == 3 || turns == 15) return UserInfo::PlayData().m_nAchv15ComboX1k;
    return turns == 9 ? UserInfo::PlayData().m_nAchv9ComboX110 : 0;
}

int KeptFishProgress(std::string_view fishId) {
    const Play& play = UserInfo::PlayData();
    if (fishId == kAnyFish) return play.m_nAchvPutAquaX1k;
    // A boss counts as 1 once kept and 0 before, so a goal above 1 would never be reached.
    return std::ranges::any_of(kBossFlags, [&](const auto& boss) {
        return play.*boss.second && GameData::GetGPlaceBossID(boss.first) == fishId;
    });
}

// True only the first time for each place.
bool MarkBossKept() {
    for (const auto& [place, flag] : kBossFlags) {
        // The exchange raises the flag and yields its old value, so a second call at the same
        // place gives false. So does a place without an entry above.
        if (EqualsIgnoreCase(place, MapInfo::CurPlace()->m_strID))
            return !std::exchange(UserInfo::PlayData().*flag, true);
    }
    return false;
}

void AnnounceAchv(const AchvData* row) {
    if (row) AchievementInfo::PopAchvComponent(row->m_strCjId + "_02");
}

// A count that jumps over a goal reaches it without an announcement.
void AnnounceLastHit(std::string_view kind, int count) {
    const AchvData* hit = nullptr;
    for (const AchvData* row : RowsOf(kind)) {
        // The last matching row in the table's order wins, so there is one banner at most. A count
        // that goes from 8 to 13 matches no goal of 10, though IsReached then holds for it.
        if (row->m_nGoalNum == count) hit = row;
    }
    AnnounceAchv(hit);
}

void AnnounceEveryHit(Rows rows, int count) {
    for (const AchvData* row : rows) {
        if (row->m_nGoalNum == count) AnnounceAchv(row);
    }
}

void RaiseFlag(std::string_view kind, bool& flag) {
    // The old value isn't looked at, so each call announces; calling once per event is up to the
    // caller.
    flag = true;
    if (const Rows rows = RowsOf(kind); !rows.empty()) AnnounceAchv(rows.back());
}

}  // namespace

void AchievementInfo::ClssifyAchvData() {
    // Without this a second call would list each row twice.
    s_rowsByKind.Clear();
    for (const AchvData* row : GameData::m_listAchivData)
        s_rowsByKind[ToLower(row->m_strKind)].push_back(row);
}

const std::vector<AchvData*>& AchievementInfo::GetAchivDataList() {
    if (GameData::m_listAchivData.empty()) Log::Error("archvInfo ----- GetAchivDataList null");
    return GameData::m_listAchivData;
}

int AchievementInfo::CollectAchvCount(std::string_view id) {
    const AchvData* row = GameData::GetAchivData(id);
    if (!row) return 0;

    const Play& play = UserInfo::PlayData();
    const int parameter = ToInt(row->m_strGoalPara);
    const auto is = [&](std::string_view kind) { return EqualsIgnoreCase(row->m_strKind, kind); };
    // m_nAchvGold100w is the highest goal passed so far. A goal above it shows the gold held now;
    // one at or below it counts as full, so spending doesn't undo it. With 1000 passed and 200
    // held, a goal of 1000 gives 1000 and a goal of 5000 gives 200.
    if (is(QuestType_Gold))
        return play.m_nAchvGold100w < row->m_nGoalNum ? UserInfo::UserData().Gold() : row->m_nGoalNum;
    if (is(QuestType_RareUp))
        return parameter == AchvType_RareUpStar ? play.m_nAchvHookLv4FishX5k : play.m_nAchvHookFishX1w;
    // The pointer is tested first, since a star count without a flag gives null; the result is 1
    // or 0.
    if (is(QuestType_Item)) return StarFlag(parameter) && *StarFlag(parameter);
    if (is(QuestType_Combo)) return ComboProgress(parameter);
    if (is(QuestType_Aquarium)) return KeptFishProgress(row->m_strGoalPara);
    if (is(AchvType_LoginSecondDay)) return play.m_bSecondDayLoginSuc;
    if (is(AchvType_RotateEarthACircle)) return play.m_bRotateEarthACirleSuc;
    for (const auto& [kind, counter] : kCounters) {
        if (is(kind)) return play.*counter;
    }
    return 0;
}

bool AchievementInfo::IsReached(const AchvData& row) {
    // Progress starts at 0, so a goal of 0 would otherwise count as reached from the beginning.
    return row.m_nGoalNum > 0 && CollectAchvCount(row.m_strCjId) >= row.m_nGoalNum;
}

int AchievementInfo::GetNeedGotRewardNum() {
    return static_cast<int>(std::ranges::count_if(GameData::m_listAchivData, [](const AchvData* row) {
        return IsReached(*row) && !UserInfo::AchvData().IsClaimed(row->m_strCjId);
    }));
}

bool AchievementInfo::bCurFishRareFour() {
    return TargetFishInfo::CurFishData()->m_iRareRate >= AchvType_RareUpStar;
}

void AchievementInfo::PopAchvComponent(std::string_view key) {
    const Ref<UI_PopupAchievement> popup = UI_PopupAchievement::GetInstance();
    if (!popup) return;
    popup->Init(LocalizationFish::Get(key));
    popup->Show();
}

// Of several goals passed at once, only the highest is announced.
void AchievementInfo::RefreshAchvGold(int goldHeld) {
    int& passed = UserInfo::PlayData().m_nAchvGold100w;
    const AchvData* highest = nullptr;
    for (const AchvData* row : RowsOf(QuestType_Gold)) {
        // passed rises within the loop, so the order of the rows doesn't matter. With goals of
        // 100, 500 and 1000 and 600 held, passed ends at 500 and that goal is announced; holding
        // 700 later announces nothing.
        if (row->m_nGoalNum > goldHeld || row->m_nGoalNum <= passed) continue;
        passed = row->m_nGoalNum;
        highest = row;
    }
    AnnounceAchv(highest);
}

// A rare fish counts towards both kinds of goal, but announces only the rare ones.
void AchievementInfo::RefreshAchvRareUp() {
    Play& play = UserInfo::PlayData();
    const bool rare = bCurFishRareFour();
    ++play.m_nAchvHookFishX1w;
    if (rare) ++play.m_nAchvHookLv4FishX5k;

    // A rare fish that is the 100th overall and the 5th rare one is checked against 5 alone, and
    // only on the rare rows.
    const int count = rare ? play.m_nAchvHookLv4FishX5k : play.m_nAchvHookFishX1w;
    for (const AchvData* row : RowsOf(QuestType_RareUp)) {
        const bool rareGoal = ToInt(row->m_strGoalPara) == AchvType_RareUpStar;
        if (rareGoal == rare && row->m_nGoalNum == count) AnnounceAchv(row);
    }
}

void AchievementInfo::RefreshAchvItem(std::string_view itemId) {
    const int stars = PropCommon::PropStarNum(itemId);
    bool* used = StarFlag(stars);
    for (const AchvData* row : RowsOf(QuestType_Item)) {
        // The first row with these stars raises the flag, which makes the loop skip later ones and
        // later calls announce nothing. With no such row the flag stays down.
        if (!used || *used || ToInt(row->m_strGoalPara) != stars) continue;
        *used = true;
        AnnounceAchv(row);
    }
}

void AchievementInfo::RefreshAchvCombo(AchvCombo combo) {
    Play& play = UserInfo::PlayData();
    const bool threeHit = combo == AchvCombo::Combo3Hit;
    const int count = ++(threeHit ? play.m_nAchv9ComboX110 : play.m_nAchv15ComboX1k);

    Rows rows = RowsOf(QuestType_Combo);
    // The two min calls keep the span in bounds when the table has fewer rows. With six rows, a
    // six-hit combo skips rows 0 to 2 and takes 3 to 5; with two rows nothing is left.
    if (!threeHit) rows = rows.subspan(std::min(kRowsPerCombo, rows.size()));
    AnnounceEveryHit(rows.first(std::min(kRowsPerCombo, rows.size())), count);
}

void AchievementInfo::RefreshAchvStun() {
    AnnounceEveryHit(RowsOf(QuestType_Stun), ++UserInfo::PlayData().m_nAchvStunSkillX1k);
}

void AchievementInfo::RefreshAchvDragging() {
    AnnounceEveryHit(RowsOf(QuestType_Dragging), ++UserInfo::PlayData().m_nAchvDragX1k);
}

void AchievementInfo::RefreshAchvAquaFish() {
    const int kept = ++UserInfo::PlayData().m_nAchvPutAquaX1k;
    // The total and a boss can both be hit by one fish; the later row then wins and a single
    // banner shows. MarkBossKept is reached only for a row naming this fish, so other fish leave
    // the boss's flag alone.
    const AchvData* hit = nullptr;
    for (const AchvData* row : RowsOf(QuestType_Aquarium)) {
        if (row->m_strGoalPara == kAnyFish) {
            if (row->m_nGoalNum == kept) hit = row;
        } else if (row->m_strGoalPara == TargetFishInfo::CurFishData()->m_strID && MarkBossKept()) {
            hit = row;
        }
    }
    AnnounceAchv(hit);
}

void AchievementInfo::RefreshAchvPlayGold(int count) {
    AnnounceLastHit(QuestType_PlayGold, UserInfo::PlayData().m_nBuyGoldCnt += count);
}

// Start-up recounts too, without announcing the same goal at every start.
void AchievementInfo::RefreshAchvBuyAqua() {
    const UserAquaData& tanks = UserInfo::AquaData();
    int& owned = UserInfo::PlayData().m_nBuyAquaCnt;
    // Counted afresh from the tanks rather than added to, so repeated calls don't inflate it.
    owned = static_cast<int>(std::ranges::count_if(tanks.m_ListData, [&](const FishingAquarium& tank) {
        return tanks.IsUserInclude(tank.m_strAquaID);
    }));
    if (UISceneManager::IsInAqua()) AnnounceLastHit(AchvType_BuyAquarium, owned);
}

void AchievementInfo::RefreshAchvRemoveFish() {
    AnnounceLastHit(AchvType_RemoveFish, ++UserInfo::PlayData().m_nRemoveFishCnt);
}

void AchievementInfo::RefreshAchvSellEquipGetGold(int gold) {
    AnnounceLastHit(AchvType_SellEquipGetGold, UserInfo::PlayData().m_nSellEquipGetGoldCnt += gold);
}

void AchievementInfo::RefreshAchvBreakFishViolent() {
    AnnounceLastHit(AchvType_BreakFishViolent, ++UserInfo::PlayData().m_nBreakFishViolentCnt);
}

void AchievementInfo::RefreshAchvPayMoney() {
    AnnounceLastHit(AchvType_PayMoney, ++UserInfo::PlayData().m_nPayMoneySucCnt);
}

void AchievementInfo::RefreshAchvSecondDayLogin() {
    RaiseFlag(AchvType_LoginSecondDay, UserInfo::PlayData().m_bSecondDayLoginSuc);
}

void AchievementInfo::RefreshAchvEarthACirle() {
    RaiseFlag(AchvType_RotateEarthACircle, UserInfo::PlayData().m_bRotateEarthACirleSuc);
}

// Only the lowest goal passed is announced, and one that is met exactly is not.
void AchievementInfo::RefreshAchvDamageUp(int damage) {
    int& best = UserInfo::PlayData().m_nDamageUpCnt;
    const AchvData* hit = nullptr;
    for (const AchvData* row : RowsOf(AchvType_UpGradeDamage)) {
        // With goals of 10, 20 and 30, a best of 5 and damage 25, the first row lifts best to 25
        // and is the hit; 20 is then skipped as passed, and 30 is not reached. Once best is at or
        // above each goal it no longer changes.
        if (best >= row->m_nGoalNum) continue;
        best = std::max(best, damage);
        if (best > row->m_nGoalNum) hit = row;
    }
    AnnounceAchv(hit);
}

void AchievementInfo::RefreshAchvKingBoxTen() {
    AnnounceLastHit(AchvType_KingBoxTen, ++UserInfo::PlayData().m_nKingBoxTenSuc);
}

void AchievementInfo::RefreshAchvSliverBoxTen() {
    AnnounceLastHit(AchvType_SliverBoxTen, ++UserInfo::PlayData().m_nSliverBoxTenSuc);
}

}  // namespace nv
