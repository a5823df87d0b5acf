// The rules of the challenge chapters that the windows run: their places and names, the reward of a
// completed chapter, and the daily reset. The chapters' progress itself is UserInfo's.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/player/GeneralProp.h"
#include "game/rewards/FishingReqGacha.h"

namespace nv {

struct GachaItemData;

namespace ChallengeRules {

inline constexpr int kChapters = 10;
inline constexpr int kPlacesPerGroup = 3;
inline constexpr int kFishPerChapter = 5;
inline constexpr const char* kGold = "Ie_gold_01";
inline constexpr const char* kJewels = "Ie_jewel_01";
inline constexpr const char* kExperience = "Ie_exp_01";
inline constexpr const char* kEmpty = "Empty";

// The map's sprite and the chapter window's fixed title of each chapter.
inline constexpr std::array<const char*, kChapters> kTitleSprites{
    "realPredator", "realFlame", "realMonster",   "realChampion", "realCate",
    "realSmall",    "realMoon",  "realNightwalk", "realQueer",    "realPiranha"};
inline constexpr std::array<const char*, kChapters> kTitleTexts{
    "捕食者",   "水中火焰", "深海巨兽", "游泳冠军", "至尊美食",
    "娇小玲珑", "闭月羞花", "夜行鲶族", "稀奇古怪", "食人鱼族"};

std::string PlaceId(int chapter);      // "Map_0071_01" for the first
std::string ChapterName(int chapter);  // in the player's language
std::array<std::string, kChapters> PassName();
// Makes the chapter's place the one that the fishing scene loads.
void SelectChapter(int chapter);

// One weighted draw. The sum of the weights draws the last item that has weight; "Empty" draws nothing.
const GachaItemData* IFeelLucky(const std::vector<GachaItemData*>& items);
std::vector<GachaItemData*> GachaList(const std::string& chestId);
// One draw from a chest, with its count and attributes; none from a chest that is missing or drew nothing.
std::optional<FishingReqGacha> Draw(const std::string& chestId);

// What a claim paid, in the order of its draws, for the reward window to show.
struct Claim {
    std::vector<GeneralProp> shown;
    int gold = 0;
    int jewels = 0;
};
// For a completed chapter: it becomes claimed, the next one opens if it is still locked, every draw is paid,
// and all is saved together. None for a chapter that is not complete.
std::optional<Claim> ClaimReward(int chapter);

// Replays a claimed chapter: back to its first fish, its reset right raised a step.
void ResetPass(int chapter);
// Spends today's reset, dated today, and saves.
void SpendTodaysReset();

}  // namespace ChallengeRules
}  // namespace nv
