/*
 * Answers questions about the player's equipment, level and avatar, makes ids, and starts the trip
 * to a fishing place. Most of it reads UserInfo and the prop catalogues without changing them;
 * GoPlaceByIdx is the one that writes shared selection state and changes the scene. AvatarToUse
 * and AvatarToSave are inverses that share the grid constants, so a change to the grid changes
 * what saved avatars mean.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/AllPlaceSubData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/items/PropCommon.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"

namespace nv::WexoUtil {
namespace {

constexpr int kAvatarsInRow = 14;
constexpr int kAvatarRowsOnPage = 3;
constexpr int kAvatarsOnPage = kAvatarsInRow * kAvatarRowsOnPage;

int DrawSevenOrEightDigits() {
    return Random::Range(1'000'000, 100'000'000);
}

float BestOwnedDamage(const auto& catalogue) {
    float best = 0;
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) {
        // The owned list mixes kinds of item, and those not in this catalogue are passed over. The
        // damage is that of the catalogue row; with no match the result stays 0.
        if (const auto* row = catalogue.Find(item.m_strPropID)) best = std::max(best, (*row)->m_fDMG);
    }
    return best;
}

}  // namespace

std::string CreateOrderID() {
    // The three numbers are joined without separators. The random part tells apart orders made by
    // one player within the same second.
    const std::string id =
        Format("{0}{1}{2}", UserInfo::SetData().IPlayerID(), GetTimeStamp(), DrawSevenOrEightDigits());
    if (DebugSwitch::IosLog) Log::Info("CreateOrderID  strOrderId : {}", id);
    return id;
}

int64_t RandomTestUID() {
    int64_t uid = 0;
    do {
        uid = DrawSevenOrEightDigits();
        uid += Random::Range(1, 999);
    } while (UserInfo::Instance().GetProp(uid));
    return uid;
}

int GetCouponPrice(std::string_view couponBoxID) {
    int price = 0;
    for (const PropData_Other* box : PropCommon::m_listPropCouponBox) {
        // There is no early exit, so the last box with this id sets the price. An unknown id gives
        // 0.
        if (box && box->m_strID == couponBoxID) price = box->m_nJewelBuy;
    }
    return price;
}

bool GiftCompareToUser(const GiftData& data) {
    if (DebugSwitch::GameLog) {
        float rodDmg = 0;
        float reelDmg = 0;
        GetBestRodReel(rodDmg, reelDmg);
        Log::Info("data: {} against {} and {}", data.ItemRodId, rodDmg, reelDmg);
    }
    return true;
}

void GetBestRodReel(float& rodDmg, float& reelDmg) {
    rodDmg = BestOwnedDamage(PropCommon::m_dicPropRod);
    reelDmg = BestOwnedDamage(PropCommon::m_dicPropReel);
}

void GoPlaceByIdx(int placeIndex) {
    const int page = placeIndex / ScenePlaceData::kPlacesPerPage;
    const int spot = placeIndex % ScenePlaceData::kPlacesPerPage;
    ViewInner_CommonTop::Instance()->In();

    ScenePlaceData::nSelMapPage = page;
    ScenePlaceData::nSelLocIndex = spot;
    // Counted from 1, unlike the page and spot indices, which count from 0.
    UserInfo::Instance().m_iMapIdx = placeIndex + 1;
    AllPlaceSubData::nSelGPlaceIdx = page;
    AllPlaceSubData::nSelLPlaceIdx = spot;
    // GetPlaceName reads the two indices set just above, so this cannot move before them.
    MapInfo::SetPlaceDataByID(AllPlaceSubData::GetPlaceName());

    View_Loading::Instance()->PreReady();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::GoFishingScene);
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_InGame);
    ScenePlaceData::LastEnterStageIdx = ScenePlaceData::SelectedStage();
}

int GetSceneIndexByLevel() {
    constexpr std::array kFirstLevelOfPlace{1, 6, 11, 16, 21, 26, 31, 37, 43};
    const int level = UserInfo::UserData().Level();
    // Counts the places whose first level has been reached, so the result starts at 1 and the
    // table must stay ascending. Level 10 gives 2, level 11 gives 3, and 43 or more gives 9.
    const auto reached = std::ranges::upper_bound(kFirstLevelOfPlace, level) - kFirstLevelOfPlace.begin();
    return static_cast<int>(reached > 0 ? reached : std::ssize(kFirstLevelOfPlace));
}

std::string AvatarToUse(std::string_view strServerIcon) {
    // Other players' icons come from the server, so any text must give an avatar.
    const int number = strServerIcon.starts_with('f') ? ToInt(strServerIcon.substr(1)) : 1;
    // Numbers outside 1 to 32767 fall back to the first avatar. For "f45" the index is 44: page 2,
    // row 1, column 3, hence "Fish_02_01_03".
    const int index = number >= 1 && number <= INT16_MAX ? number - 1 : 0;
    return Format("Fish_{0:00}_{1:00}_{2:00}", index / kAvatarsOnPage + 1,
                  index % kAvatarsOnPage / kAvatarsInRow + 1, index % kAvatarsInRow + 1);
}

std::string AvatarToSave(std::string_view strFishNameParseToId) {
    const std::vector<std::string> parts = Split(strFishNameParseToId, '_');
    // A name without exactly four parts is saved as the first avatar. "Fish_02_01_03" gives 42 + 0
    // + 3, so "f45".
    if (parts.size() != 4) return "f1";
    const int page = ToInt(parts[1]);
    const int row = ToInt(parts[2]);
    const int column = ToInt(parts[3]);
    return Format("f{0}", (page - 1) * kAvatarsOnPage + (row - 1) * kAvatarsInRow + column);
}

}  // namespace nv::WexoUtil
