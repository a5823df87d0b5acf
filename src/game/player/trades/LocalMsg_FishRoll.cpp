// Which fish takes the lure, and how large it is.

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/devtools/TestFishForTopBar.h"
#include "game/fishing/CastingResultData.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/TCommonFunc.h"
#include "game/foundation/tables/FishManager.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/player/trades/TradeRecords.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {
namespace {

using RolledClass = LocalMsg::RolledClass;
using Ids = std::vector<std::string>;

constexpr int kFish = 1;  // landing types
constexpr int kKey = 2;
constexpr int kLitter = 3;
// Also the number of columns in QuestRatios and of the weights used in competitions.
constexpr int kRarest = 5;
constexpr float kMaxRatio = 10;
constexpr size_t kRecentFish = 6;

// By the number of catches; the first three also by the number of casts.
constexpr std::array<const char*, 5> kFirstFish{"Fish_01_01_01", "Fish_01_01_02", "Fish_01_01_03",
                                                "Fish_01_01_04", "Fish_01_01_01"};
// Must not exceed the length of kFirstFish, which FirstCastsFish indexes by the cast.
constexpr int kFirstCasts = 3;
constexpr const char* kDragLessonFish = "Fish_01_02_03";
constexpr const char* kSpareChallengeFish = "Fish_71_01_01";

// What the roll remembers, for the whole run.
std::deque<std::string> m_strFishList;  // the recent common fish, oldest first
// By the id of the wanted fish. An entry exists once CheckQuestTarget has drawn for that fish, and
// CheckSuccessFish relies on this to know a quest's fish.
std::map<std::string, float, std::less<>> _dicQuestTargetRatio;
// 0 means that the next draw begins with the rod's original ratio.
float _fCurrBossFishRatio = 0;
// A position in GetOnlyFishList, which GetChristmasFishID uses as a position in ListChristmas.
int m_ChristmasActivitiesIndex = 0;

bool InCompetition() {
    return TUI_WorldSphere::m_GameEntryType != GameEntryType::None;
}

// Guards every use of the catch count as an index into kFirstFish, so its bounds must follow that
// array.
bool IsFirstCatches() {
    const int catches = UserInfo::PlayData().m_nCatchCnt;
    return catches >= 0 && catches < std::ssize(kFirstFish);
}

// ---- By rarity

Ids GetFishList(RolledClass wanted) {
    Ids ids = FishManager::Instance().GetFishList();
    // Works on a copy of the list. Each id in it needs a row in the fish table, as the row is read
    // without a check.
    std::erase_if(ids, [&](const std::string& id) {
        const FishData* fish = GameData::GetFish(id);
        return fish->m_iRareRate != wanted.rare || fish->m_iLandingType != wanted.landingType;
    });
    return ids;
}

// Draws on the rows of the current place and takes proper fish only; rows without fish data are
// passed over.
Ids _GetGameEntryFishID(int rare) {
    Ids ids;
    for (const MapFishData* row : MapInfo::CurPlace()->m_fishes) {
        const FishData* fish = row->m_fishData;
        if (fish && fish->m_iRareRate == rare && fish->m_iLandingType == kFish)
            ids.push_back(row->m_strFishID);
    }
    return ids;
}

// Where the place has nothing of that class, the nearest rarity stands in, and failing that a fish.
std::string PickOfClass(RolledClass wanted) {
    // All rarities are tried for the wanted landing type before falling back to fish. A key of
    // rarity 4 is sought as 4, 3, 5, 2, 6, 1 and so on, then a fish in the same order. Four steps
    // either way reach 1 to 5 from any of them, and rarities that do not exist just give an empty
    // list.
    for (const int landingType : {wanted.landingType, kFish}) {
        for (const int offset : {0, -1, 1, -2, 2, -3, 3, -4, 4}) {
            const int rare = wanted.rare + offset;
            const Ids ids = InCompetition() ? _GetGameEntryFishID(rare) : GetFishList({rare, landingType});
            if (!ids.empty()) return ids[Random::Range(0, static_cast<int>(ids.size()))];
        }
    }
    return kFirstFish.front();
}

// ---- The sources that come before the rarity draw. Each gives an id, or nothing.

std::string TestPanelFish() {
    return TestFishForTopBar::IsHeeded() ? TestFishForTopBar::GetFishId() : "";
}

std::string GetChallengeFishID() {
    constexpr size_t kStageFish = 5;
    if (!TUI_WorldSphere::sm_bChallenge) return {};
    const FiveFishState stage =
        UserInfo::Instance().m_listChallengeState.at(ViewTiny_ChallengeShow::m_sIPlace);
    // A finished challenge favours nothing, so the later sources and the rarity draw decide.
    if (stage == FiveFishState::Complete) return {};

    const std::vector<const MapFishData*>& rows = MapInfo::CurPlace()->m_fishes;
    for (size_t i = 0; i < std::min(rows.size(), kStageFish); ++i) {
        // The state doubles as the number of the row whose fish is due, looked for among the first
        // five rows.
        if (rows[i]->m_iNO != static_cast<int>(stage)) continue;
        // Set here, where the row is at hand, because RequestFish leaves the fight settings alone
        // during a challenge. The spare fish below has no row and keeps the settings of the one
        // before.
        LocalMsg::s_facChallengeCtrl = FishAllCtrl::From(*rows[i]);
        return rows[i]->m_strFishID;
    }
    return kSpareChallengeFish;
}

// What a special lure guarantees.
std::optional<RolledClass> _GetLureType(std::string_view lureId) {
    if (lureId == "Bait_0011_01") return RolledClass{3, kFish};
    if (lureId == "Bait_0012_01") return RolledClass{4, kFish};
    if (lureId == "Bait_0013_01") return RolledClass{5, kFish};
    if (lureId != "Bait_0014_01") return std::nullopt;

    constexpr int kCopperBelow = 7000;
    constexpr int kSilverBelow = 9000;
    const int draw = Random::Range(0, 10000);
    // Draws run from 0 to 9999: below 7000 gives rarity 3 (70%), 7000 to 8999 gives 4 (20%) and
    // the rest 5 (10%).
    return RolledClass{draw < kCopperBelow ? 3 : draw < kSilverBelow ? 4 : 5, kKey};
}

std::string LureFish() {
    const std::optional<RolledClass> guaranteed = _GetLureType(EquipInfo::m_strLastLureID());
    return guaranteed ? PickOfClass(*guaranteed) : "";
}

std::string FirstCastsFish() {
    const int casts = UserInfo::PlayData().m_nCastingCnt;
    if (InCompetition() || casts < 0 || casts >= kFirstCasts) return {};
    // Elsewhere than at the first place these casts fall through to the next source.
    return MapInfo::CurPlace()->m_strID == MapInfo::Place1_1 ? kFirstFish[casts] : "";
}

// Even the largest ratio fails about one time in twenty.
bool WinsDraw(float ratio) {
    // Of the 10500 possible draws a ratio of 3 wins with 0 to 3000, about 29%, and the top ratio
    // of 10 with 0 to 10000, about 95%.
    return static_cast<float>(Random::Range(0, 10500)) <= ratio * 1000;
}

// By the rarity of a quest's fish: its first ratio, and what each further cast adds.
struct QuestRatios {
    // Both arrays are indexed by rarity - 1.
    std::array<float, kRarest> original;
    std::array<float, kRarest> add;
};

QuestRatios QuestRatiosAt(std::string_view placeId) {
    if (placeId == MapInfo::Place1_1) return {{3, 3, 3, 2, 2}, {2, 2, 3, 2, 2}};
    if (placeId == MapInfo::Place1_2) return {{5, 5, 2, 1, 1}, {5, 4, 2, 2, 2}};
    return {{3, 2.5f, 2, 1.5f, 1.2f}, {3, 2.5f, 2, 1.5f, 1.2f}};
}

// Gives null for a quest that is complete, is not about fish, or is met by buying or enlarging a
// tank; the caller then favours nothing.
const FishData* FishWantedBy(const RenwuItem& quest) {
    const QuestData& data = *quest.Data();
    const std::string& category = data.m_strCategory;
    if (category != "fishing" && category != "fishsize" && category != "aquarium") return nullptr;
    if (data.m_strPerformCondition == "buyit" || data.m_strPerformCondition == "extensionit") return nullptr;
    return quest.IsComplete() ? nullptr : GameData::GetFish(data.m_strPerformTarget);
}

std::string CheckQuestTarget() {
    if (InCompetition() || TUI_WorldSphere::sm_bChristmasActivities) return {};
    const std::string& placeId = MapInfo::CurPlace()->m_strID;
    const auto quest = RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(placeId);
    const FishData* target = quest ? FishWantedBy(*quest) : nullptr;
    if (!target) return {};

    const QuestRatios ratios = QuestRatiosAt(placeId);
    const int column = target->m_iRareRate - 1;
    // A missing fish is inserted here with 0, which the next line takes as the first draw.
    float& ratio = _dicQuestTargetRatio[target->m_strID];
    // For rarity 1 at Place1_1 the ratio runs 3, 5, 7, 9, 10 and then stays at 10. Winning the
    // draw does not reset it; only a landing or a new visit does.
    ratio = ratio != 0 ? std::min(ratio + ratios.add.at(column), kMaxRatio) : ratios.original.at(column);
    return WinsDraw(ratio) ? target->m_strID : "";
}

// Null when no rod is equipped or when the rod is not one of the presents.
const PresentData* EquippedPresentRod() {
    const PropData* rod = EquipInfo::GetCurProp(PropType::PT_Rod);
    return rod ? GameData::GetPresent_ByItemId(rod->m_strID) : nullptr;
}

std::string CheckExperienceRod() {
    const PresentData* present = InCompetition() ? nullptr : EquippedPresentRod();
    if (!present) return {};
    float& ratio = _fCurrBossFishRatio;
    // Unlike a quest's ratio, this one starts over after the draw at the maximum. With an original
    // of 2 and an addition of 3 it runs 2, 5, 8, 10, 2.
    const bool startsOver = ratio == 0 || ratio >= kMaxRatio;
    ratio =
        startsOver ? present->m_BossRatioOriginal : std::min(ratio + present->m_BossRatioAddition, kMaxRatio);
    return WinsDraw(ratio) ? MapInfo::CurPlace()->m_strBossFishID : "";
}

std::string FavouredFish() {
    // The order is the priority. The search stops at the first id that is a known fish, so the
    // ratios of the last two sources grow only on rolls that get as far as them.
    for (const auto source : {TestPanelFish, GetChallengeFishID, LureFish, FirstCastsFish, CheckQuestTarget,
                              CheckExperienceRod}) {
        std::string id = source();
        if (GameData::IsFish(id)) return id;
    }
    return {};
}

// ---- Size

// One fish in a hundred swaps its size: a small one becomes a giant, and a giant small.
float MirroredLength(float length, float usual) {
    // The share is the length measured against the usual one. A share of 1 becomes 1.46 and 1.5
    // becomes 1.021; from 1.16 to 1.38, and from 1.6 up, the length stays as it is.
    const float share = length / usual;
    if (static_cast<double>(share) < 1.16) return usual * (2.46f - share);
    if (static_cast<double>(share) > 1.38 && static_cast<double>(share) < 1.6)
        return usual * (2.521f - share);
    return length;
}

float RandomLength(const FishData& fish, float sizeBonus) {
    const float step = static_cast<float>(Random::Range(0, 25));
    const float luck = Random::Value();
    // The upper limit of grade 5 is used as the length, so a challenge fish does not depend on
    // luck or equipment.
    if (TUI_WorldSphere::sm_bChallenge) return fish.m_fGrade5;
    if (IsFirstCatches()) return fish.m_fGrade1;

    // The power keeps most lengths near the low end: step 0 gives 0.92 of the usual length, step
    // 12 about 0.95 and step 24 about 1.06. The size bonus multiplies this by up to 1 + sizeBonus,
    // depending on luck.
    float length = (sizeBonus * luck + 1) * fish.m_fGrade1 * (std::pow(step, 2.4f) / 15000 + 0.92f);
    if (Random::Range(0, 100) == 0) length = MirroredLength(length, fish.m_fGrade1);
    // The lesson's fish has its usual length, whatever was drawn above.
    return FirstCatches::IsDragLesson() ? fish.m_fGrade1 : length;
}

// The grade is the first limit that the length does not exceed, so the limits must ascend. With
// limits 1, 2, 3, 4, 5 a length of 1 is grade 1, 1.1 is grade 2, and anything above 5 is grade 6.
int GradeOf(const FishData& fish, float length) {
    const std::array limits{fish.m_fGrade1, fish.m_fGrade2, fish.m_fGrade3, fish.m_fGrade4, fish.m_fGrade5};
    const auto reached = std::ranges::find_if(limits, [length](float limit) { return length <= limit; });
    return static_cast<int>(reached - limits.begin()) + 1;
}

// Litter and keys are told by a word in the model's name, in any case, and have fixed weights. For
// the others the weight grows with the cube of the length, so twice the length weighs eight times
// as much.
float WeightOf(const FishData& fish, float length) {
    const std::string model = ToLower(fish.m_strModel);
    if (Contains(model, "popcan")) return 0.06f;
    if (Contains(model, "boot")) return 0.66f;
    if (Contains(model, "key")) return 0.06f;
    return std::pow(length * fish.m_fLengthAddition, 3.0f) * fish.m_fWidthAddition;
}

// ---- Variety

bool CompareFishID(const std::string& id) {
    // True from the second entry on: a fish that already stands twice among the last six is too
    // common.
    return std::ranges::count(m_strFishList, id) > 1;
}

void SetNewFishList(const std::string& id) {
    // Makes room before adding, so the list never grows past six.
    if (m_strFishList.size() == kRecentFish) m_strFishList.pop_front();
    m_strFishList.push_back(id);
}

void NoteChristmasIndex(const std::string& id) {
    const Ids fishes = FishManager::Instance().GetOnlyFishList();
    for (int i = 0; i < std::ssize(fishes); ++i) {
        // An id that is not in this list leaves the earlier index in place.
        if (fishes[i] == id) m_ChristmasActivitiesIndex = i;
    }
}

}  // namespace

void LocalMsg::Init() {
    FishManager::Instance().Init();
    // Only the quest ratios start over with a visit. The boss ratio and the recent fish carry on.
    ClearQuestTargetRatio();
}

void LocalMsg::RequestFish(const ReqFishData& request, Callback<std::shared_ptr<ResData_TryFish>> func) {
    RolledFish rolled = RandomFishStrID(request);
    if (rolled.fish->m_iRareRate < kRarest) {
        // Rolls again just once and keeps the second result even if it repeats too, so a place
        // with few fish cannot loop here. The rarest fish skip both this check and the list.
        if (CompareFishID(rolled.fish->m_strID)) rolled = RandomFishStrID(request);
        SetNewFishList(rolled.fish->m_strID);
    }
    // Taken only now, because the second roll may have replaced the fish.
    const FishData& fish = *rolled.fish;

    // A lesson's fish may not live here. It then fights like the one before it.
    const std::vector<const MapFishData*>& rows = MapInfo::CurPlace()->m_fishes;
    const auto row = std::ranges::find(rows, fish.m_strID, &MapFishData::m_strFishID);
    // Without a row, the settings of the previous fish stay.
    if (!TUI_WorldSphere::sm_bChallenge && row != rows.end()) s_facNormalCtrl = FishAllCtrl::From(**row);

    const auto result = std::make_shared<ResData_TryFish>();
    result->m_iFishGrade = rolled.grade;
    // The usual length, not the rolled one, so the luck of the size draw does not enter this
    // value.
    result->m_fFishLengthForHP = fish.m_fGrade1;
    result->m_fFishLength = rolled.length;
    result->m_fFishWeight = WeightOf(fish, rolled.length);
    // Has to follow the grade and the length above, which it reads to work out the rewards.
    InitFishMainData(*result, fish);
    InitFishSubData(*result, fish);
    func(result);
}

LocalMsg::RolledFish LocalMsg::RandomFishStrID(const ReqFishData& request) {
    std::string id = FavouredFish();
    // The rarity is drawn even when a favoured fish was found; the result then goes unused.
    const RolledClass drawn = GetRate(CastingResultData::fAdjustWeightAddition + request.m_fTotalRare);
    if (id.empty()) id = PickOfClass(drawn);
    // Noted before the lessons below replace the id, so the index belongs to the fish that was
    // rolled.
    NoteChristmasIndex(id);

    // The first catches override every source above, the test panel and the quests included, and
    // the drag lesson overrides them in turn.
    if (IsFirstCatches()) id = kFirstFish[UserInfo::PlayData().m_nCatchCnt];
    if (FirstCatches::IsDragLesson()) id = kDragLessonFish;

    const FishData* fish = GameData::GetFish(id);
    const float length = RandomLength(*fish, CastingResultData::fAdjustAddition + request.m_fTotalBig);
    return {fish, length, GradeOf(*fish, length)};
}

LocalMsg::RolledClass LocalMsg::GetRate(float fKey) {
    constexpr int kLastKey = 27;
    constexpr int kLitterClass = 9;
    // The bonus in hundredths picks the row: 0.125 gives row 12, while 0.5 would be 50 and is held
    // at 27. A negative bonus uses row 0.
    const CreateFishRareData& row = *GameData::GetCreateFishRare(Clamp(FloorToInt(fKey * 100), 0, kLastKey));
    const std::array all{row.m_fRare1, row.m_fRare2, row.m_fRare3, row.m_fRare4, row.m_fRare5,
                         row.m_fRare6, row.m_fRare7, row.m_fRare8, row.m_fRare9};
    // A competition sees only the five fish weights. The total for the draw below must come from
    // the same set, or draws would fall past the end.
    const std::span<const float> weights(all.data(), InCompetition() ? kRarest : all.size());

    const float draw = Random::Range(0.0f, InCompetition() ? row.GameWeight() : row.Weight());
    int drawn = TCommonFunc::GetNumInRange(draw, weights) + 1;
    if (drawn == 0) drawn = static_cast<int>(weights.size());  // rounding carried the draw past the end
    if (drawn <= kRarest) return {drawn, kFish};

    // Draws 6, 7 and 8 are keys of rarity 3, and 9 is litter of rarity 1. Competitions never get
    // here, as their draws end at 5.
    RolledClass other = drawn == kLitterClass ? RolledClass{1, kLitter} : RolledClass{3, kKey};
    // Only the landing type changes, so a litter draw turns into a fish of rarity 1 and a key draw
    // into one of rarity 3.
    if (ScenePlaceData::SelectedStage() == 1 || TUI_WorldSphere::sm_bChristmasActivities)
        other.landingType = kFish;
    return other;
}

std::string LocalMsg::GetChristmasFishID() {
    return GameData::ListChristmas.at(m_ChristmasActivitiesIndex)->m_strID;
}

void LocalMsg::CheckSuccessFish() {
    // Catching one quest fish forgets the ratios of all of them, not just its own.
    if (_dicQuestTargetRatio.contains(TargetFishInfo::CurFishData()->m_strID)) ClearQuestTargetRatio();
}

void LocalMsg::ClearQuestTargetRatio() {
    _dicQuestTargetRatio.clear();
}

void LocalMsg::ClearBossRatio() {
    const bool isBoss = TargetFishInfo::CurFishData()->m_strID == MapInfo::CurPlace()->m_strBossFishID;
    // Landing another fish keeps the ratio growing as long as a present rod is equipped; without
    // one it is dropped at any landing.
    if (isBoss || !EquippedPresentRod()) _fCurrBossFishRatio = 0;
}

}  // namespace nv
